/*
 * Turns mouse and axis input into a first-person walk, once per frame. Pitch goes to the child
 * camera alone and yaw to the body, so the move, built afterwards from the body's own axes,
 * follows the new heading but stays level when the player looks up. Update resolves both
 * references anew, and without a controller the view still turns.
 */
#include "world/CharacterControl.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/CharacterController.h"

using namespace engine;

void CharacterControl::Start() {
    Cursor::SetLockState(CursorLockMode::Locked);
    cam = Ref<Transform>(GetTransform().Find("Camera"));
    charController = Ref<CharacterController>(GetComponent<CharacterController>());
}

void CharacterControl::Update() {
    const float dt = Time::deltaTime();
    xRotation -= Input::GetAxisRaw("Mouse Y") * sensitivity * dt;
    if (Transform* camera = cam.Resolve()) {
        camera->SetLocalRotation(Quaternion::Euler(Mathf::Clamp(xRotation, -kPitchLimit, kPitchLimit), 0.0f, 0.0f));
    }
    Transform& self = GetTransform();
    self.Rotate(Vector3::up, Input::GetAxisRaw("Mouse X") * sensitivity * dt);

    CharacterController* controller = charController.Resolve();
    if (controller == nullptr) {
        return;
    }
    Vector3 move = self.GetRight() * Input::GetAxis("Horizontal") + self.GetForward() * Input::GetAxis("Vertical");
    // Only longer input is cut to length 1: full diagonal input (1, 1) would otherwise walk about
    // 1.41 times too fast, while a half-pressed axis keeps its slower pace.
    if (move.magnitude() > 1.0f) {
        move = move.normalized();
    }
    const float pace = Input::GetKey(KeyCode::LeftShift) ? speed * kSprintFactor : speed;
    controller->SimpleMove(move * pace);
}

void CharacterControl::Describe(TypeTable<CharacterControl>& table) {
    table.Field("speed", &CharacterControl::speed);
    table.Field("sensitivity", &CharacterControl::sensitivity);
    table.Field("xRotation", &CharacterControl::xRotation);
}
