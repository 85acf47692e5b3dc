#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/ThirdPersonCameraState.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

// The orbit camera behind the character. Lives on the camera object; follows its target every fixed step from
// the look input the character's input feeds it, easing between named states. One per scene: the input and the
// hub reach it through GetInstance.
class vThirdPersonCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mainTarget;            // the character
    engine::Ref<engine::Transform> currentTarget;         // what the camera follows now (mainTarget by default)
    std::vector<ThirdPersonCameraState> CameraStateList;  // named states; a "Default" one is always there
    ThirdPersonCameraState lerpState;                     // the state asked for
    ThirdPersonCameraState currentState;                  // the state in use, easing toward lerpState
    std::string currentStateName = "Default";

    float distance = 2.5f;               // meters behind the pivot now
    float checkHeightRadius = 0.4f;      // meters: the probe that keeps the pivot out of ceilings
    engine::LayerMask cullingLayer{1};   // what blocks the view and pulls the camera in
    float smoothCameraRotation = 12.0f;  // per second: how fast the view turns toward the look angles
    bool lockCamera = false;             // look input is ignored
    // Easing the pivot in after a change of body or vehicle: while on, the pivot catches up with the target at
    // startSmoothFactor per second instead of the state's smoothDamp.
    bool startSmooth = false;
    float startSmoothFactor = 1.0f;  // per second

    // Turning behind the target by itself after the look input has been idle.
    bool autoBehindTarget = false;
    float behindTargetDelay = 1.5f;           // seconds without look input
    float behindTargetSmoothRotation = 1.5f;  // per second

    // Look angles in degrees: x is yaw, y is pitch. offsetMouse is added on top (recoil, scripted nudges).
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    engine::Vector2 offsetMouse;

    // A target the view keeps turned toward while set.
    engine::Ref<engine::Transform> lockTarget;
    engine::Vector3 lockTargetOffset;  // meters, added to the lock target's position
    float lockTargetSpeed = 5.0f;      // per second

    // The scene's camera: the one found last, or found now by searching the scene. nullptr when there is none.
    [[nodiscard]] static vThirdPersonCamera* GetInstance();

    void SetMainTarget(engine::Ref<engine::Transform> target);
    // Follows `target` instead of the main target until SetTarget(mainTarget).
    void SetTarget(engine::Ref<engine::Transform> target);
    void SetLockTarget(engine::Ref<engine::Transform> target, engine::Vector3 offset, float speed);
    void RemoveLockTarget();
    // Adds look input (one frame's axis values) to the look angles, inside the state's limits.
    void RotateCamera(float x, float y);
    // Asks for the named state; `smooth` eases into it, otherwise it applies at once. An unknown name keeps the
    // current state, with a warning.
    void ChangeState(const std::string& stateName, bool smooth);
    // Back to "Default".
    void ResetState();

    [[nodiscard]] const ThirdPersonCameraState* FindState(const std::string& stateName) const;
    // The point the camera orbits: the target's position raised by the current state's height.
    [[nodiscard]] engine::Vector3 GetPivot() const;

    static void Describe(engine::TypeTable<vThirdPersonCamera>& table);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One step of following: ease the state, turn toward the look angles, place the camera behind the pivot.
    virtual void CameraMovement(float deltaSeconds);
    void AutoBehindTarget(float deltaSeconds);
    void TurnTowardLockTarget(float deltaSeconds);
    [[nodiscard]] engine::Quaternion GetViewRotation() const;
    [[nodiscard]] engine::Vector3 CullPosition(engine::Vector3 pivot, engine::Vector3 desired) const;

    float idleLookSeconds_ = 0.0f;
    engine::Vector3 followedPivot_;  // the pivot with the follow lag applied

private:
    static engine::Ref<vThirdPersonCamera> instance_;
};
