#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// An ambient dolphin that keeps the player's dolphin company: it follows behind it, swims alongside or wanders,
// drawing a new behaviour when one ends, and jumps every jumpInterval seconds, while the player's dolphin is out
// (active). Lives on a scene dolphin; the two never collide.
class AIDolphinController final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerDolphin;  // else the object tagged "PlayerDolphin"
    float followDistance = 5.0f;                   // meters behind when following
    float sideDistance = 2.0f;                     // meters to the right when alongside
    float followSpeed = 5.0f;                      // meters per second following or alongside
    float wanderSpeed = 3.0f;                      // meters per second wandering
    float jumpForce = 20.0f;                       // upward impulse
    float rotationSpeed = 2.0f;                    // turn smoothing rate
    float wanderTime = 3.0f;                       // seconds of one wander leg
    float jumpInterval = 5.0f;                     // seconds between jumps
    float followDuration = 5.0f;                   // seconds
    float alongsideDuration = 5.0f;                // seconds
    engine::Ref<engine::Rigidbody> rb;
    float followTimer = 0.0f;
    float alongsideTimer = 0.0f;
    float jumpTimer = 0.0f;
    float wanderTimer = 0.0f;
    bool isFollowing = false;
    bool isMovingAlongside = false;
    bool isWandering = false;
    bool isJumping = false;
    engine::Vector3 wanderDirection;  // horizontal unit direction of the wander leg

    // Bound by name: the jump's landing half a second after it starts.
    void ResetJump();

    static void Describe(engine::TypeTable<AIDolphinController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Follow(engine::Transform& player);
    void MoveAlongside(engine::Transform& player);
    void SwimTo(engine::Vector3 goal);
    void Wander();
    void Jump();
    void ChangeBehaviour();
    void StopFollowing();
    void StopMovingAlongside();
    void TurnTowards(engine::Vector3 direction);
    void MoveBy(engine::Vector3 step);
    void IgnorePlayerCollisions(const engine::Transform& player);

    bool playerCollisionsIgnored_ = false;
};
