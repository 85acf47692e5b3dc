#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// A flying enemy on a rigid body: once active it keeps facing the player, flies straight along its facing at a
// speed that grows for a few seconds after each activation, and brakes near the player. Its model, collider and
// body settings, and the player, come from the scene data; it is active from its start step on, for good.
class ASH_FlyingEnemyAI final : public engine::Behaviour {
public:
    float MoveSpeed = 8.0f;       // meters per second; raised in each acceleration window and kept
    float accelerateTime = 3.0f;  // seconds of the acceleration window after an activation
    float Acceleration = 1.0f;    // meters per second gained per second inside the window
    float turnSpeed = 50.0f;      // not used by the flight
    engine::Ref<engine::Transform> Player;
    float ActiveRange = 50.0f;       // not used by the flight
    float StoppingDistance = 10.0f;  // meters: at or below this it brakes
    float velocityDropRate = 0.9f;   // velocity factor per frame while braking
    bool isActive = false;
    bool isAccelerating = false;
    engine::Ref<engine::Rigidbody> rb;
    float accelerateActiveTime = 0.0f;  // game time of the last activation
    engine::Quaternion guideRotation;   // not used by the flight
    bool isTargetTracking = false;
    bool reachedTarget = false;
    float distanceToPlayer = 0.0f;

    void ActivateFlight();
    // Seconds of game time since `since`.
    [[nodiscard]] float Since(float since) const;

    static void Describe(engine::TypeTable<ASH_FlyingEnemyAI>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Movement();
    void SetDirection();
};
