/*
 * Swims a dolphin from the virtual axes and the keyboard. Update reads the axes into fields first,
 * since Move and Animate use them, then runs movement, jump, boost and animation in that order.
 * The collision callbacks keep isInWater and isJumping up to date, and these two flags decide when
 * Space may tilt the animal or start a jump.
 */
#include "world/DolphinController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "hero/TouchJoystick.h"
#include "world/SceneJoystick.h"

#include <cmath>

using namespace engine;

namespace {

// Shared by both collision callbacks so that entering and leaving use the same test; an object
// that no longer resolves is not water.
[[nodiscard]] bool IsWater(const Collision& collision) {
    const GameObject* other = collision.gameObject.Resolve();
    return other != nullptr && other->CompareTag("Water");
}

}  // namespace

void DolphinController::Start() {
    rb = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
    dolphinAnimator = Ref<Animator>(GetGameObject().GetComponent<Animator>());
    // Replaces whatever value currentSpeed was given in the data, so the swim begins unboosted.
    currentSpeed = normalSpeed;
    joystick = TakeSceneJoystick();
}

void DolphinController::Update() {
    horizontalInput = CrossPlatformInputManager::GetAxis("Horizontal");
    verticalInput = CrossPlatformInputManager::GetAxis("Vertical");
    Move();
    Jump();
    Boost();
    Animate();
}

// Turn and pitch are per frame, not per second, as the animal was tuned.
void DolphinController::Move() {
    Transform& transform = GetTransform();
    // Uses the heading from before this frame's turn, and the speed from before Boost runs, so a
    // boost first moves the animal in the next frame.
    transform.SetPosition(transform.GetPosition() +
                          transform.GetForward() * (verticalInput * currentSpeed * Time::deltaTime()));
    transform.Rotate(Vector3(0.0f, horizontalInput * rotationSpeed, 0.0f));
    // Left shift wins when both keys are held, and Boost reads the same key, so diving and
    // boosting go together.
    if (Input::GetKey(KeyCode::LeftShift)) {
        transform.Rotate(Vector3(diveSpeed, 0.0f, 0.0f));
    } else if (Input::GetKey(KeyCode::Space) && isInWater && !isJumping) {
        // On a fresh press in the water this tilts for a single frame, because Jump runs next and
        // sets isJumping. If Space is still held when the animal meets water again, the tilt
        // repeats every frame, as Jump waits for a new press.
        transform.Rotate(Vector3(-diveSpeed, 0.0f, 0.0f));
    }
}

// Needs a new press, contact with water and no jump under way. The push is an impulse, applied
// once, so it is not scaled by frame time. A missing body or sound is skipped, but the jump still
// counts as started.
void DolphinController::Jump() {
    if (!Input::GetKeyDown(KeyCode::Space) || !isInWater || isJumping) {
        return;
    }
    if (Rigidbody* body = rb.Resolve()) {
        body->AddForce(Vector3::up * jumpForce, ForceMode::Impulse);
    }
    if (AudioSource* splash = splashSound.Resolve()) {
        splash->Play();
    }
    isJumping = true;
}

void DolphinController::Boost() {
    if (Input::GetKeyDown(KeyCode::LeftShift)) {
        // Computed from normalSpeed rather than from currentSpeed, so repeated presses cannot
        // build up: with a normalSpeed of 5 and a multiplier of 2, each press gives 10 and each
        // release 5.
        currentSpeed = normalSpeed * boostMultiplier;
    }
    if (Input::GetKeyUp(KeyCode::LeftShift)) {
        currentSpeed = normalSpeed;
    }
}

void DolphinController::Animate() {
    Animator* animator = dolphinAnimator.Resolve();
    if (animator == nullptr) {
        return;
    }
    // The absolute value makes swimming backwards report the same positive speed as swimming
    // forwards.
    animator->SetFloat("Speed", std::abs(verticalInput) * currentSpeed);
    animator->SetFloat("Direction", horizontalInput);
    if (isJumping) {
        animator->SetTrigger("Jump");
    }
}

void DolphinController::OnCollisionEnter(const Collision& collision) {
    if (IsWater(collision)) {
        // Touching water is what ends a jump; landing on anything else leaves isJumping set, so no
        // new jump can start there.
        isInWater = true;
        isJumping = false;
    }
}

void DolphinController::OnCollisionExit(const Collision& collision) {
    if (IsWater(collision)) {
        // isJumping is left alone here: leaving the water is part of a jump, and clearing the flag
        // would end it in mid-air.
        isInWater = false;
    }
}

void DolphinController::Describe(TypeTable<DolphinController>& table) {
    table.Field("swimSpeed", &DolphinController::swimSpeed);
    table.Field("rotationSpeed", &DolphinController::rotationSpeed);
    table.Field("diveSpeed", &DolphinController::diveSpeed);
    table.Field("boostMultiplier", &DolphinController::boostMultiplier);
    table.Field("normalSpeed", &DolphinController::normalSpeed);
    table.Field("currentSpeed", &DolphinController::currentSpeed);
    table.Field("jumpForce", &DolphinController::jumpForce);
    table.Field("isInWater", &DolphinController::isInWater);
    table.Field("isJumping", &DolphinController::isJumping);
    table.Field("swimSound", &DolphinController::swimSound);
    table.Field("splashSound", &DolphinController::splashSound);
    table.Field("rb", &DolphinController::rb);
    table.Field("dolphinAnimator", &DolphinController::dolphinAnimator);
    table.Field("joystick", &DolphinController::joystick);
    table.Field("horizontalInput", &DolphinController::horizontalInput);
    table.Field("verticalInput", &DolphinController::verticalInput);
}
