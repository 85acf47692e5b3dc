/*
 * Samples the input bindings each frame and turns them into calls on the character controller and
 * the camera. Update runs InputHandle, or only stops the movement while lockInput is set, and then
 * raises onUpdate in both cases. InputHandle takes the look input first, then the move input, then
 * the buttons, whose tests rely on the move values just stored. The controller and camera are
 * resolved again at each use, so a step does nothing when its object is absent.
 */
#include "packages/thirdperson/vThirdPersonInput.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

using namespace engine;

void vThirdPersonInput::Start() {
    cc = GetGameObject().GetComponent<qvThirdPersonController>();
    // A camera assigned beforehand wins over the scene's main one.
    if (!cameraMain) {
        cameraMain = Camera::main();
    }
    vThirdPersonCamera* camera = tpCamera.Resolve();
    if (camera == nullptr) {
        camera = vThirdPersonCamera::GetInstance();
        tpCamera = camera;
    }
    if (camera == nullptr) {
        return;
    }
    // A camera that already has a main target keeps it, so this character does not take it over.
    if (!camera->mainTarget) {
        camera->SetMainTarget(&GetTransform());
    }
}

void vThirdPersonInput::Update() {
    // This lock also stops the look input, because CameraInput runs only inside InputHandle.
    if (lockInput) {
        StopMoveInput();
    } else {
        InputHandle();
    }
    onUpdate.Invoke();
}

// Locking stops the character at once; unlocking needs no more than the flag, since the next frame
// reads the stick afresh.
void vThirdPersonInput::SetLockBasicInput(bool value) {
    lockBasicInput_ = value;
    if (!value) {
        return;
    }
    if (qvThirdPersonController* controller = cc.Resolve()) {
        controller->SetInput(Vector3::zero);
        // Written directly because Sprint(false) is ignored while useContinuousSprint is on.
        controller->isSprinting = false;
    }
}

void vThirdPersonInput::ChangeCameraState(const std::string& stateName, bool smooth) {
    if (vThirdPersonCamera* camera = tpCamera.Resolve()) {
        camera->ChangeState(stateName, smooth);
    }
}

void vThirdPersonInput::ResetCameraState() {
    if (vThirdPersonCamera* camera = tpCamera.Resolve()) {
        camera->ResetState();
    }
}

void vThirdPersonInput::InputHandle() {
    // Comes before the lock test, so the player can still look around while the basic input is
    // locked or the character is ragdolled.
    CameraInput();
    const qvThirdPersonController* controller = cc.Resolve();
    if (lockBasicInput_ || (controller != nullptr && controller->ragdolled)) {
        StopMoveInput();
        return;
    }
    MoveInput();
    // The move values first: the sprint, jump and roll tests read the input's strength, and on the frame the
    // stick first moves last frame's zero would refuse a sprint pressed with it.
    UpdateMoveAndRotation();
    SprintInput();
    CrouchInput();
    StrafeInput();
    JumpInput();
    RollInput();
}

// Only stores the stick values. They take effect when UpdateMoveAndRotation derives the direction
// and strength from them, so the two calls belong together in this order.
void vThirdPersonInput::MoveInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return;
    }
    if (lockMoveInput) {
        controller->SetInput(Vector3::zero);
        return;
    }
    controller->SetInput(Vector3(horizontalInput.GetAxis(), 0.0f, verticalInput.GetAxis()));
}

// A locked input hands the character no move at all: without this it would run on with the direction and
// strength it read before the lock.
void vThirdPersonInput::StopMoveInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return;
    }
    controller->SetInput(Vector3::zero);
    // Has to follow the zeroed input: this call recomputes inputMagnitude, which the controller's
    // speed choice reads.
    controller->UpdateMoveDirection(GetMoveReference());
}

void vThirdPersonInput::CameraInput() {
    vThirdPersonCamera* camera = tpCamera.Resolve();
    if (camera == nullptr || lockCameraInput) {
        return;
    }
    camera->RotateCamera(rotateCameraXInput.GetAxis(), rotateCameraYInput.GetAxis());
}

void vThirdPersonInput::SprintInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return;
    }
    // The second test retries each frame while the button is held, so a sprint refused with the
    // stick at rest starts once the stick moves. It also resumes a sprint that ended while the
    // button stayed down.
    if (sprintInput.GetButtonDown() || (sprintInput.GetButton() && !controller->isSprinting)) {
        controller->Sprint(true);
    } else if (sprintInput.GetButtonUp()) {
        controller->Sprint(false);
    }
}

void vThirdPersonInput::CrouchInput() {
    qvThirdPersonController* controller = cc.Resolve();
    // Crouch toggles, so only the press counts; reacting to a held button would flip the stance
    // every frame.
    if (controller != nullptr && crouchInput.GetButtonDown()) {
        controller->Crouch();
    }
}

void vThirdPersonInput::StrafeInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller != nullptr && strafeInput.GetButtonDown()) {
        controller->Strafe();
    }
}

void vThirdPersonInput::JumpInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller != nullptr && jumpInput.GetButtonDown() && JumpConditions()) {
        controller->Jump(true);
    }
}

bool vThirdPersonInput::JumpConditions() {
    const qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return false;
    }
    // During a standing jump's delay the character is still grounded and not yet jumping, so those
    // two flags alone would let a second press through. Stamina equal to the cost is enough: with
    // 30 left and a cost of 30 the jump is allowed.
    return !controller->lockActions && !controller->customAction && !controller->isDead && controller->isGrounded &&
           !controller->isJumping && !controller->isRolling && !controller->IsJumpPending() &&
           controller->GroundAngle() <= controller->slopeLimit && controller->currentStamina >= controller->jumpStamina;
}

// Sets input and direction as a pair, so the next fixed step sees matching values. MoveInput
// handles lockMoveInput itself.
void vThirdPersonInput::MoveStep() {
    if (lockInput || lockBasicInput_) {
        StopMoveInput();
        return;
    }
    MoveInput();
    UpdateMoveAndRotation();
}

void vThirdPersonInput::RollInput() {
    qvThirdPersonController* controller = cc.Resolve();
    if (controller != nullptr && rollInput.GetButtonDown() && RollConditions()) {
        controller->Roll();
    }
}

bool vThirdPersonInput::RollConditions() {
    const qvThirdPersonController* controller = cc.Resolve();
    if (controller == nullptr) {
        return false;
    }
    // The controller zeroes its input when dead or movement-locked, so the input test refuses a
    // roll in those states too. Unlike a jump, a roll needs more stamina than it costs.
    return !controller->isRolling && controller->isGrounded && controller->input.sqrMagnitude() > 0.0f &&
           !controller->customAction && controller->currentStamina > controller->rollStamina && !controller->isJumping;
}

void vThirdPersonInput::UpdateMoveAndRotation() {
    if (qvThirdPersonController* controller = cc.Resolve()) {
        controller->UpdateMoveDirection(GetMoveReference());
    }
}

// With the camera facing world +x, pushing the stick forward moves the character along +x. An
// empty result makes UpdateMoveDirection use the world axes.
Ref<Transform> vThirdPersonInput::GetMoveReference() const {
    if (const vThirdPersonCamera* camera = tpCamera.Resolve()) {
        return &camera->GetTransform();
    }
    if (const Camera* camera = cameraMain.Resolve()) {
        return &camera->GetTransform();
    }
    return {};
}

void vThirdPersonInput::Describe(TypeTable<vThirdPersonInput>& table) {
    // The names are plain strings, so renaming a member leaves its registered name unchanged. cc
    // and cameraMain are not registered; Start fills them.
    table.Field("horizontalInput", &vThirdPersonInput::horizontalInput);
    table.Field("verticalInput", &vThirdPersonInput::verticalInput);
    table.Field("sprintInput", &vThirdPersonInput::sprintInput);
    table.Field("crouchInput", &vThirdPersonInput::crouchInput);
    table.Field("strafeInput", &vThirdPersonInput::strafeInput);
    table.Field("jumpInput", &vThirdPersonInput::jumpInput);
    table.Field("rollInput", &vThirdPersonInput::rollInput);
    table.Field("rotateCameraXInput", &vThirdPersonInput::rotateCameraXInput);
    table.Field("rotateCameraYInput", &vThirdPersonInput::rotateCameraYInput);
    table.Field("lockInput", &vThirdPersonInput::lockInput);
    table.Field("lockMoveInput", &vThirdPersonInput::lockMoveInput);
    table.Field("lockCameraInput", &vThirdPersonInput::lockCameraInput);
    table.Field("tpCamera", &vThirdPersonInput::tpCamera);
    table.Operation("SetLockBasicInput", &vThirdPersonInput::SetLockBasicInput);
    table.Operation("SetLockAllInput", &vThirdPersonInput::SetLockAllInput);
    table.Operation("ResetCameraState", &vThirdPersonInput::ResetCameraState);
}
