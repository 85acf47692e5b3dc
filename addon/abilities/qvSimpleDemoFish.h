#pragma once

#include "addon/core/QIXAABB.h"
#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvHealthController.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class qvSimpleDemoFlock;

// One fish of a demo flock: swims toward the flock's shared target, turns back when it leaves the flock's box,
// flinches when hit and, killed, sinks as a physics body and may leave a reward behind. Made by its flock.
class qvSimpleDemoFish : public qvHealthController {
public:
    qvFloatMinMax speed{0.5f, 2.0f, 0.0f};      // meters per second; current: picked at start
    qvFloatMinMax turnSpeed{0.2f, 0.5f, 0.0f};  // share of the turn back per second; current: this turn's
    float areaThreshold = 1.0f;                 // meters: a sphere this big that leaves the box turns the fish back
    float neighborDistance = 3.0f;              // meters: closer fish push each other apart
    float targetLostDistance = 5.0f;
    float deadMass = 1.0f;
    float deadDrag = 0.8f;
    float deadAngularDrag = 0.8f;
    float inputSmoothSpeed = 4.0f;
    float animatorSmooth = 0.4f;
    float rotationSmooth = 0.05f;
    std::vector<engine::Ref<engine::GameObject>> deadRewardPrefabList;
    engine::Ref<qvSimpleDemoFlock> flock;
    QIXAABB box;
    bool isTurning = false;

    // Lowers health; a fish that lives on flinches. A dead one sinks on its next frame.
    void TakeDamage(DamageRecord damage) override;
    // Places the fish in its flock's box (the flock calls this when it makes the fish).
    void SetFlock(engine::Ref<qvSimpleDemoFlock> owner);

    static constexpr const char* kInputMagnitude = "InputMagnitude";
    static constexpr const char* kRotationMagnitude = "RotationMagnitude";
    static constexpr const char* kGetHit = "GetHit";

    static void Describe(engine::TypeTable<qvSimpleDemoFish>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Move(float deltaSeconds);
    void UpdateAnimator(float deltaSeconds);
    // Once: a falling body, the reward, out of the flock, no more animation.
    void Die();
    [[nodiscard]] engine::Vector3 Separation() const;

    engine::Ref<engine::Animator> animator_;
    float inputMagnitude_ = 0.0f;
    float rotationMagnitude_ = 0.0f;
    bool sunk_ = false;
};
