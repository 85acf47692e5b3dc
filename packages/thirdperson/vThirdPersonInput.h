#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class qvThirdPersonController;
class vThirdPersonCamera;

// Reads the player's input each frame and drives the character and its camera with it: move, look, sprint,
// crouch, strafe, jump and roll. Lives on the character beside its controller. Locks let the hero, abilities and
// vehicles take parts of it away; camera states are changed by name through it.
class vThirdPersonInput : public engine::Behaviour {
public:
    InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    InputBinding verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    InputBinding sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
    InputBinding crouchInput{"C", "Y", "Y"};
    InputBinding strafeInput{"Tab", "RightStickClick", "RightStickClick"};
    InputBinding jumpInput{"Space", "X", "X"};
    InputBinding rollInput{"Q", "B", "B"};
    InputBinding rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    InputBinding rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};

    bool lockInput = false;        // all input off
    bool lockMoveInput = false;    // no move input (the character stops)
    bool lockCameraInput = false;  // no look input
    bool aimMode = false;          // aiming: strafe with the camera

    engine::Ref<qvThirdPersonController> cc;   // the character, from the same object
    engine::Ref<vThirdPersonCamera> tpCamera;  // the scene's third-person camera
    engine::Ref<engine::Camera> cameraMain;    // the scene's main camera, found at start

    engine::Event<> onUpdate;  // raised after every frame's input step

    // Locks or unlocks the basic actions: move, sprint, crouch, strafe, jump and roll.
    virtual void SetLockBasicInput(bool value);
    void SetLockAllInput(bool value) { lockInput = value; }
    void SetLockCameraInput(bool value) { lockCameraInput = value; }
    [[nodiscard]] bool IsBasicInputLocked() const { return lockBasicInput_; }

    // The frame's movement step on its own: the stick becomes the character's move input and direction. For
    // abilities that run the movement while they own the rest of the input. A locked input moves nothing.
    void MoveStep();

    // Asks the camera for a state by name ("Aiming", "SoftFlying"...), easing into it when `smooth`.
    void ChangeCameraState(const std::string& stateName, bool smooth);
    // Back to the camera's "Default" state.
    void ResetCameraState();

    static void Describe(engine::TypeTable<vThirdPersonInput>& table);

protected:
    void Start() override;
    void Update() override;

    // One frame of input: each step in turn.
    virtual void InputHandle();
    virtual void MoveInput();
    virtual void CameraInput();
    virtual void SprintInput();
    virtual void CrouchInput();
    virtual void StrafeInput();
    virtual void JumpInput();
    // True when the jump button may start a jump now: grounded on walkable ground, not already jumping or rolling,
    // not locked or in an action, alive, with the stamina a jump costs.
    [[nodiscard]] virtual bool JumpConditions();
    virtual void RollInput();
    // True when a roll may start now.
    [[nodiscard]] virtual bool RollConditions();
    // Zero move input and no move direction, for the frames the input is locked.
    void StopMoveInput();
    // Hands the character its move direction relative to the camera.
    virtual void UpdateMoveAndRotation();
    // What the movement is relative to: the third-person camera, else the main camera; empty for the world axes.
    [[nodiscard]] engine::Ref<engine::Transform> GetMoveReference() const;

    bool lockBasicInput_ = false;
};
