// What the runs, lifts, throws and cancels share: the hub's buttons, the package controller and input, the body
// and the animator.
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/TrafficCarWreck.h"
#include "world/UIManager.h"

using namespace engine;

// Helpers that switch the hub's buttons, pass control between the player and a scripted run, and
// move, stop or turn the hero. Those that need another object resolve it during the call and leave
// out that step when it is gone, so callers need no null checks. A run calls
// SetControlsEnabled(false), RunToward and SetInputMagnitude; whatever ends it has to zero the
// magnitude and switch the controls back on.
PlayerSkinsHandler* SuperHero_CharacterController::Hub() const {
    return _PlayerSkinsHandler.Resolve();
}

// The caller names the hub member instead of passing its value, so the lookup and both null checks
// stay in one place.
void SuperHero_CharacterController::SetHubObjectShown(Ref<GameObject> PlayerSkinsHandler::*object, bool shown) const {
    const PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    if (GameObject* resolved = (hub->*object).Resolve()) {
        resolved->SetActive(shown);
    }
}

// Changes whether the button responds, not whether it is visible. It takes the Button references,
// such as PunchFollow_Button, while SetHubObjectShown takes the object ones, such as
// PunchFollowButton.
void SuperHero_CharacterController::SetHubButtonInteractable(Ref<Button> PlayerSkinsHandler::*button, bool on) const {
    const PlayerSkinsHandler* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    if (Button* resolved = (hub->*button).Resolve()) {
        resolved->SetInteractable(on);
    }
}

// The UI manager of the scene, whichever the hero cached: both buttons are hidden whenever a car is lifted,
// thrown or blown up.
void SuperHero_CharacterController::SetCarEnterButtonsShown(bool shown) const {
    const UIManager* cars = UIManager::instance.Resolve();
    if (cars == nullptr) {
        return;
    }
    if (GameObject* button = cars->TraficCarEnterButton.Resolve()) {
        button->SetActive(shown);
    }
    if (GameObject* button = cars->DCCCarEnterButton.Resolve()) {
        button->SetActive(shown);
    }
}

bool SuperHero_CharacterController::IsFlying() const {
    const PlayerSkinsHandler* hub = Hub();
    // Without a hub the hero counts as not flying.
    return hub != nullptr && hub->Flying;
}

void SuperHero_CharacterController::SetMotorbikeFromFlying() const {
    if (PlayerSkinsHandler* hub = Hub()) {
        hub->MotorbikeBool = hub->Flying;
    }
}

// The controller and the input stop while the hero runs to a target on its own, and come back when it arrives,
// lifts, throws or gives up.
void SuperHero_CharacterController::SetControlsEnabled(bool enabled) {
    if (qvThirdPersonController* controller = _qvThirdPersonController.Resolve()) {
        controller->SetEnabled(enabled);
    }
    if (qvThirdPersonInput* input = GetComponentInParent<qvThirdPersonInput>()) {
        input->SetEnabled(enabled);
    }
}

// The animator keeps the last value written, so a run that ends without passing zero here would
// leave the hero running on the spot.
void SuperHero_CharacterController::SetInputMagnitude(float magnitude) const {
    if (Animator* animator = FindAnimator()) {
        animator->SetFloat("InputMagnitude", magnitude);
    }
}

void SuperHero_CharacterController::StopHeroBody() {
    SetInputMagnitude(0.0f);
    if (Rigidbody* body = _rigidbody.Resolve()) {
        // RunToward writes the velocity directly, so the body would coast on after the last step
        // unless it is cleared here.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

void SuperHero_CharacterController::SetTargetKinematic(bool kinematic) const {
    const GameObject* target = currentTarget.Resolve();
    if (target == nullptr) {
        return;
    }
    if (Rigidbody* body = target->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(kinematic);
    }
}

void SuperHero_CharacterController::RunToward(Vector3 to) {
    Transform& self = GetTransform();
    const Vector3 offset = to - self.GetPosition();
    // From (0, 0, 0) to (3, 0, 4) the offset is 5 long and the direction (0.6, 0, 0.8). Height is
    // not removed, so a higher target also lifts the run. An offset under 1e-5 gives zero, which
    // stops the body.
    direction = offset.magnitude() < 1e-5f ? Vector3::zero : offset.normalized();
    if (Rigidbody* body = _rigidbody.Resolve()) {
        body->SetVelocity(direction * kRunSpeed);
    }
    if (direction != Vector3::zero) {
        // Covers a fraction of the remaining turn: a rotationSpeed of 5 and a frame of 0.02
        // seconds would close a tenth of it.
        self.SetRotation(Quaternion::Slerp(self.GetRotation(), Quaternion::LookRotation(direction),
                                           rotationSpeed * Time::deltaTime()));
    }
}

void SuperHero_CharacterController::LevelHero() {
    Transform& self = GetTransform();
    const Vector3 euler = self.GetEulerAngles();
    // Drops the pitch that RunToward gives the hero when the target is higher or lower, and keeps
    // the heading.
    self.SetEulerAngles(Vector3(0.0f, euler.y, euler.z));
}

void SuperHero_CharacterController::SetOutline(Ref<GameObject> object, bool on) const {
    TrafficCarWreck::SetOutline(object.Resolve(), on);
}

void SuperHero_CharacterController::PlayAnimatorBool(const char* parameter, bool value) const {
    if (Animator* animator = FindAnimator()) {
        animator->SetBool(parameter, value);
    }
}
