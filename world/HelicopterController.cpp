/*
 * Turns buttons, stick and keys into forces on one rigid body. The frame step reads input into
 * engineForce_ and moveInput; the fixed step uses them for lift, then thrust and yaw, then tilt.
 * Key commands arrive through the KeyPressed event from Start until OnDestroy and change the same
 * two values. The collision callbacks set IsOnGround, which switches off steering and tilt but not
 * lift, so the engine can still raise the body off the ground.
 */
#include "world/HelicopterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/TouchJoystick.h"
#include "world/ControlPanel.h"
#include "world/HeliRotorController.h"
#include "world/SceneJoystick.h"

#include <cmath>

using namespace engine;

void HelicopterController::Start() {
    // A joystick set by the scene wins; TakeSceneJoystick is asked only when that reference
    // resolves to nothing.
    if (joystick.Resolve() == nullptr) {
        joystick = TakeSceneJoystick();
    }
    // The member ControlPanel hides the class of the same name inside this class, so the type has
    // to be written ::ControlPanel.
    if (::ControlPanel* panel = ControlPanel.Resolve()) {
        // Removing the handler first keeps a repeated subscription from stacking up; a second
        // entry would apply every key step twice per event.
        panel->KeyPressed.Unsubscribe(*this, &HelicopterController::OnKeyPressed);
        panel->KeyPressed.Subscribe(*this, &HelicopterController::OnKeyPressed);
    }
}

void HelicopterController::OnDestroy() {
    if (::ControlPanel* panel = ControlPanel.Resolve()) {
        panel->KeyPressed.Unsubscribe(*this, &HelicopterController::OnKeyPressed);
    }
}

void HelicopterController::Update() {
    // On the ground moveInput is not refreshed, so it keeps its last airborne value until key
    // events bring it back to zero.
    if (!IsOnGround) {
        const TouchJoystick* stick = joystick.Resolve();
        moveInput.x = stick != nullptr ? CrossPlatformInputManager::GetAxis(stick->horizontalAxisName) : 0.0f;
        moveInput.y = stick != nullptr ? CrossPlatformInputManager::GetAxis(stick->verticalAxisName) : 0.0f;
    }
    ReadEngineButtons();
    // Rotor speed does not follow engineForce_: the blades turn at full rate even at zero force.
    // Both speeds are under the rotor's limit of 3000, so its clamp leaves them unchanged.
    if (HeliRotorController* rotor = MainRotorController.Resolve()) {
        rotor->SetRotarSpeed(kMainRotorSpeed);
    }
    if (HeliRotorController* rotor = SubRotorController.Resolve()) {
        rotor->SetRotarSpeed(kTailRotorSpeed);
    }
}

// Steps are per frame, not per second, and a release adds one last step: a tap still moves the force.
void HelicopterController::ReadEngineButtons() {
    // Held from 0, the force reaches its limit of 20 after 40 frames of 0.5.
    if (CrossPlatformInputManager::GetButton("Mouse X")) {
        SetEngineForce(engineForce_ + kRaiseStep);
        isIncreaseButton = true;
        isPressing = true;
    }
    if (CrossPlatformInputManager::GetButtonUp("Mouse X")) {
        isIncreaseButton = false;
        isPressing = false;
        SetEngineForce(engineForce_ + kRaiseStep);
    }
    // This runs after the raise block, so with both buttons held a force of 10 goes to 10.5 and
    // then 9.9, and isIncreaseButton ends the frame false.
    if (CrossPlatformInputManager::GetButton("Mouse Y")) {
        SetEngineForce(engineForce_ - kLowerStep);
        isIncreaseButton = false;
        isPressing = true;
    }
    if (CrossPlatformInputManager::GetButtonUp("Mouse Y")) {
        isIncreaseButton = false;
        isPressing = false;
        SetEngineForce(engineForce_ - kLowerStep);
    }
}

void HelicopterController::FixedUpdate() {
    // Lift has no ground check, while the other two steps return early on contact.
    LiftProcess();
    MoveProcess();
    TiltProcess();
}

// Lift fades linearly to nothing at EffectiveHeight; below ground level it is the full engine force.
void HelicopterController::LiftProcess() {
    Rigidbody* body = HelicopterModel.Resolve();
    if (body == nullptr) {
        return;
    }
    const float height = body->GetGameObject().GetTransform().GetPosition().y;
    // At height 25 with EffectiveHeight 100, up is 0.75, so an engine force of 20 gives 15 per
    // unit of mass.
    const float up = 1.0f - Mathf::Clamp01(height / EffectiveHeight);
    // Scaling by mass makes one engine force lift heavy and light bodies alike. The force is along
    // the body's own up axis, so a tilted helicopter is also pushed sideways.
    const float lift = engineForce_ * up * body->GetMass();
    body->AddRelativeForce(Vector3(0.0f, lift, 0.0f));
}

void HelicopterController::MoveProcess() {
    Rigidbody* body = HelicopterModel.Resolve();
    // Returning here leaves turn as it was; smoothing resumes from that value after take-off.
    if (IsOnGround || body == nullptr) {
        return;
    }
    const float x = moveInput.x;
    const float y = moveInput.y;
    // Forward stick weakens the turn. With the defaults and x = 1, y = 0 gives a target of 3,
    // while y = 1 gives 3 * (1.5 - 1) = 1.5. Pulling back clamps the blend to 0 and keeps the full
    // 3.
    const float target = TurnForce * Mathf::Lerp(x, x * (TurnTiltForcePercent - std::abs(y)), Mathf::Clamp01(y));
    // TurnForce counts twice: a larger value raises the target and also closes the gap faster. The
    // clamp to 1 keeps a long step from overshooting.
    turn = Mathf::Lerp(turn, target, Mathf::Clamp01(Time::fixedDeltaTime() * TurnForce));
    const float mass = body->GetMass();
    body->AddRelativeTorque(Vector3(0.0f, turn * mass, 0.0f));
    // Never backwards: full back stick only pitches the body.
    body->AddRelativeForce(Vector3(0.0f, 0.0f, std::max(0.0f, ForwardForce * y * mass)));
}

void HelicopterController::TiltProcess() {
    Rigidbody* body = HelicopterModel.Resolve();
    if (IsOnGround || body == nullptr) {
        return;
    }
    // The share of the gap closed per step equals the step time. With 0.02 s and full side stick,
    // roll goes from 0 to 0.6 degrees, then to 1.188, easing towards 30.
    const float share = Mathf::Clamp01(Time::deltaTime());
    tilt.x = Mathf::Lerp(tilt.x, moveInput.x * TurnTiltForce, share);
    tilt.y = Mathf::Lerp(tilt.y, moveInput.y * ForwardTiltForce, share);
    Transform& transform = body->GetGameObject().GetTransform();
    // Yaw is read back because the torques drive it; writing a stored yaw would cancel their
    // turning. Pitch and roll are overwritten from tilt on every airborne step.
    const float yaw = transform.GetLocalEulerAngles().y;
    transform.SetLocalRotation(Quaternion::Euler(tilt.y, yaw, -tilt.x));
}

// Without keys the stick values drift back to zero by one step length per fixed step; airborne, the frame step
// then writes the stick over them again.
void HelicopterController::OnKeyPressed(const std::vector<PressedKeyCode>& keys) {
    const float step = Time::fixedDeltaTime();
    float dy = moveInput.y > 0.0f ? -step : (moveInput.y < 0.0f ? step : 0.0f);
    float dx = moveInput.x > 0.0f ? -step : (moveInput.x < 0.0f ? step : 0.0f);
    Rigidbody* body = HelicopterModel.Resolve();
    // Steering keys replace the drift set above, so with opposite keys held the later one in the
    // list wins. Force keys add up instead and also work on the ground, which take-off by keyboard
    // needs.
    for (const PressedKeyCode key : keys) {
        switch (key) {
            case PressedKeyCode::SpeedUpPressed: SetEngineForce(engineForce_ + 0.1f); break;
            case PressedKeyCode::SpeedDownPressed: SetEngineForce(engineForce_ - 0.12f); break;
            case PressedKeyCode::ForwardPressed: dy = IsOnGround ? dy : step; break;
            case PressedKeyCode::BackPressed: dy = IsOnGround ? dy : -step; break;
            case PressedKeyCode::LeftPressed: dx = IsOnGround ? dx : -step; break;
            case PressedKeyCode::RightPressed: dx = IsOnGround ? dx : step; break;
            case PressedKeyCode::TurnLeftPressed:
                if (!IsOnGround && body != nullptr) {
                    TurnByKey(*body, -1.0f);
                }
                break;
            case PressedKeyCode::TurnRightPressed:
                if (!IsOnGround && body != nullptr) {
                    TurnByKey(*body, 1.0f);
                }
                break;
        }
    }
    // The limits match the stick's range, and MoveProcess depends on them: with |y| at most 1, its
    // default factor 1.5 - |y| stays at 0.5 or more and never reverses the turn.
    moveInput.x = Mathf::Clamp(moveInput.x + dx, -1.0f, 1.0f);
    moveInput.y = Mathf::Clamp(moveInput.y + dy, -1.0f, 1.0f);
}

void HelicopterController::TurnByKey(Rigidbody& body, float sign) const {
    // Turn keys bypass the smoothed turn value and push at once. With the default 1.3, the torque
    // per unit of mass is 1.3 at centred stick and 0.3 at full forward or back.
    const float torque = sign * (TurnForcePercent - std::abs(moveInput.y)) * body.GetMass();
    body.AddRelativeTorque(Vector3(0.0f, torque, 0.0f));
}

void HelicopterController::OnCollisionEnter(const Collision& /*collision*/) {
    ShowExitButton();
    IsOnGround = true;
}

void HelicopterController::OnCollisionExit(const Collision& /*collision*/) {
    ShowExitButton();
    IsOnGround = false;
}

// Both collision callbacks come here, and the button is only ever switched on by this class. A
// missing hub or button is skipped.
void HelicopterController::ShowExitButton() const {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    if (GameObject* button = hub != nullptr ? hub->HelicopterExitButton.Resolve() : nullptr) {
        button->SetActive(true);
    }
}

// Every change to engineForce_ passes through here, which keeps its range: 19.8 + 0.5 stores 20,
// and 0.4 - 0.6 stores 0.
void HelicopterController::SetEngineForce(float value) {
    engineForce_ = Mathf::Clamp(value, 0.0f, kMaxEngineForce);
}

void HelicopterController::IncreaseEngineForce() {
    SetEngineForce(engineForce_ + kRaiseStep);
}

void HelicopterController::DecreaseEngineForce() {
    SetEngineForce(engineForce_ - kLowerStep);
}

void HelicopterController::Describe(TypeTable<HelicopterController>& table) {
    table.Field("HelicopterSound", &HelicopterController::HelicopterSound);
    table.Field("ControlPanel", &HelicopterController::ControlPanel);
    table.Field("HelicopterModel", &HelicopterController::HelicopterModel);
    table.Field("MainRotorController", &HelicopterController::MainRotorController);
    table.Field("SubRotorController", &HelicopterController::SubRotorController);
    table.Field("joystick", &HelicopterController::joystick);
    table.Field("TurnForce", &HelicopterController::TurnForce);
    table.Field("ForwardForce", &HelicopterController::ForwardForce);
    table.Field("ForwardTiltForce", &HelicopterController::ForwardTiltForce);
    table.Field("TurnTiltForce", &HelicopterController::TurnTiltForce);
    table.Field("EffectiveHeight", &HelicopterController::EffectiveHeight);
    table.Field("TurnTiltForcePercent", &HelicopterController::TurnTiltForcePercent);
    table.Field("TurnForcePercent", &HelicopterController::TurnForcePercent);
    // Registered as a property so that a write through the table is clamped too; the plain fields
    // are bound directly, without a range check.
    table.Property("EngineForce", &HelicopterController::GetEngineForce, &HelicopterController::SetEngineForce);
    table.Field("moveInput", &HelicopterController::moveInput);
    table.Field("tilt", &HelicopterController::tilt);
    table.Field("turn", &HelicopterController::turn);
    table.Field("IsOnGround", &HelicopterController::IsOnGround);
    table.Field("isIncreaseButton", &HelicopterController::isIncreaseButton);
    table.Field("isPressing", &HelicopterController::isPressing);
    table.Operation("IncreaseEngineForce", &HelicopterController::IncreaseEngineForce);
    table.Operation("DecreaseEngineForce", &HelicopterController::DecreaseEngineForce);
    table.Operation("HandleKeyboardInput", &HelicopterController::HandleKeyboardInput);
}
