#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}
class vThirdPersonController;
class vThirdPersonInput;

// Turns the character's head, and some of its upper body, toward where the player looks: the look target when
// one is set, else the point the main camera looks at. How much the body follows depends on the mode: aiming
// turns the chest most, strafing less, free movement least. Lives on the character's root beside its controller;
// the late step runs after the animator has posed the bones. Riders and abilities set the body weights to 0 while
// they own the pose, and may run the step themselves (UpdateHeadTrack).
class HeadTrack final : public engine::Behaviour {
public:
    // Share of the turn the spine takes, by mode (0..1).
    float strafeBodyWeight = 0.6f;
    float aimingBodyWeight = 0.9f;
    float freeBodyWeight = 0.2f;
    // Share of the turn the head takes, by mode (0..1).
    float strafeHeadWeight = 0.9f;
    float aimingHeadWeight = 1.0f;
    float freeHeadWeight = 0.8f;
    float smooth = 10.0f;                                 // per second: how fast the weights and the look point follow
    engine::Vector2 horizontalAngleLimit{-80.0f, 80.0f};  // degrees of yaw from the body's forward (min, max)
    engine::Vector2 verticalAngleLimit{-60.0f, 60.0f};    // degrees of pitch, up positive (min, max)
    float lookDistance = 10.0f;                           // meters ahead of the camera the look point lies

    engine::Ref<engine::Transform> head;        // the head bone; the animator's humanoid head when empty
    engine::Ref<engine::Transform> spine;       // the bone that carries the body weight; the humanoid chest, else spine
    engine::Ref<engine::Transform> lookTarget;  // looked at instead of the camera's point while set

    // Where the head looks this frame, in world space.
    engine::Vector3 currentLookPosition;
    // Angles toward the look point after the limits, degrees.
    float currentYaw = 0.0f;
    float currentPitch = 0.0f;
    // Weights in use this frame, easing toward the mode's.
    float currentBodyWeight = 0.0f;
    float currentHeadWeight = 0.0f;

    // One step of tracking: weights, look point, angles, then the bones turned from their rest pose. Nothing
    // while the character is ragdolled.
    void UpdateHeadTrack();
    void SetLookTarget(engine::Ref<engine::Transform> target) { lookTarget = target; }
    void RemoveLookTarget() { lookTarget = {}; }

    // The mode's weights the current ones ease toward: zero while the character is dead, ragdolled or in a
    // custom action.
    [[nodiscard]] float TargetBodyWeight() const;
    [[nodiscard]] float TargetHeadWeight() const;

    static void Describe(engine::TypeTable<HeadTrack>& table);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    enum class Mode { Free, Strafe, Aiming, Off };
    [[nodiscard]] Mode CurrentMode() const;
    [[nodiscard]] engine::Vector3 FindLookPosition() const;
    void MeasureAngles();
    void PoseBones();

    engine::Ref<vThirdPersonController> controller_;
    engine::Ref<vThirdPersonInput> input_;
    engine::Quaternion headRest_;
    engine::Quaternion spineRest_;
    bool lookPositionSet_ = false;
};
