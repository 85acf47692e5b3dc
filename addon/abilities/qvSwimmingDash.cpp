// The swim dash: a short burst along a chosen direction, braked by what lies ahead.
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/core/QIXMath.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

// A dash begins only from a stroke: Swim, SwimUp or SwimDown. Floating idle fails, and so does a
// dash already running, so a dash cannot restart itself. Stamina equal to dashStamina is enough.
bool qvSwimming::SwimDashStartCondition() const {
    const qvThirdPersonController* controller = Controller();
    bool moving = swimState_ == SwimStateAnimatorState::Swim || swimState_ == SwimStateAnimatorState::SwimUp ||
                  swimState_ == SwimStateAnimatorState::SwimDown;
    return IsAvailable() && controller != nullptr && swimMode_ != SwimModeAnimatorState::None && moving &&
           controller->currentStamina >= dashStamina;
}

// Asked by SwimDashControl after it has advanced the timer, so a dash ends on the step where the
// timer reaches swimDashTime.origin. A zero dashDirection ends it on the first step.
bool qvSwimming::SwimDashCondition() const {
    return IsAvailable() && IsInWaterByType() && swimMode_ != SwimModeAnimatorState::None &&
           swimDashTime.current < swimDashTime.origin && !QIXMath::IsCircaZero(dashDirection);
}

// With useContinuousDash a press starts the dash and SwimDashControl alone ends it. Otherwise the
// dash lasts while the button is held and stamina remains.
void qvSwimming::SwimDashInput() {
    bool pressed = dashInput.useInput && dashInput.GetButtonDown();
    if (useContinuousDash) {
        if (pressed && SwimDashStartCondition()) {
            StartSwimDash();
        }
        return;
    }
    // This test also pays: stamina is taken on each call made during a dash. When the payment
    // succeeds the chain goes on, the start branch fails in the SwimDash state, and the release
    // check is reached.
    if (swimState_ == SwimStateAnimatorState::SwimDash && !SwimDashStaminaConsumption()) {
        FinishSwimDash();
    } else if (pressed && SwimDashStartCondition()) {
        StartSwimDash();
    } else if (dashInput.useInput && dashInput.GetButtonUp()) {
        FinishSwimDash();
    }
}

// The animation is chosen before anything is changed, so a dash without one leaves stamina,
// direction and state as they were.
void qvSwimming::StartSwimDash() {
    if (!SwimDashStartCondition()) {
        return;
    }
    const std::string* animation = nullptr;
    if (swimState_ == SwimStateAnimatorState::SwimUp && !swimDashUpAnimation.empty()) {
        animation = &swimDashUpAnimation;
    } else if (swimState_ == SwimStateAnimatorState::SwimDown && !swimDashDownAnimation.empty()) {
        animation = &swimDashDownAnimation;
    } else if (swimState_ != SwimStateAnimatorState::None && swimState_ != SwimStateAnimatorState::Swim) {
        // SwimUp or SwimDown without an animation of its own ends here, so the dash is dropped
        // instead of borrowing a forward one.
        animation = nullptr;
    } else if (swimMode_ == SwimModeAnimatorState::AboveWater && !swimDashFAboveWaterAnimation.empty()) {
        animation = &swimDashFAboveWaterAnimation;
    } else if (swimMode_ == SwimModeAnimatorState::UnderWater && !swimDashFUnderWaterAnimation.empty()) {
        animation = &swimDashFUnderWaterAnimation;
    }
    if (animation == nullptr) {
        return;
    }

    Vector3 direction = dashDirection;
    if (ignoreLockOn) {
        if (swimState_ == SwimStateAnimatorState::SwimUp) {
            direction = Vector3::up;
        } else if (swimState_ == SwimStateAnimatorState::SwimDown) {
            direction = Vector3::down;
        } else if (swimDashDirection == SwimDashDirection::Camera) {
            direction = CameraDirection();
        } else if (swimDashDirection == SwimDashDirection::Character) {
            direction = GetTransform().GetForward();
        } else {
            direction = moveDirection;
        }
    } else if (const qvThirdPersonController* controller = Controller();
               controller != nullptr && controller->IsLockOnHasTarget()) {
        const qvTargetManager* manager = qvTargetManager::Instance().Resolve();
        const qvTarget* target = manager != nullptr ? manager->currentTarget.Resolve() : nullptr;
        const Transform* aim = target != nullptr ? target->tr.Resolve() : nullptr;
        if (aim != nullptr) {
            // A target straight under the scene root has no parent to aim at: its own point serves.
            const Transform* body = aim->GetParent() != nullptr ? aim->GetParent() : aim;
            // The line to the target may point up or down, so a lock-on dash under water can also
            // change depth.
            direction = (body->GetPosition() - GetTransform().GetPosition()).normalized();
        }
    }
    // At the surface only the level part counts. A direction of (0, 0.6, 0.8) becomes (0, 0, 0.8)
    // and is then normalized to (0, 0, 1), so a tilt does not weaken the dash.
    if (swimMode_ == SwimModeAnimatorState::AboveWater) {
        direction.y = 0.0f;
    }
    dashDirection = direction.magnitude() > 1e-5f ? direction.normalized() : Vector3::zero;

    if (qvThirdPersonController* controller = Controller()) {
        controller->RotateToDirection(dashDirection, true);
    }
    // The result is not needed, because the start condition has already compared the stamina with
    // dashStamina.
    static_cast<void>(SwimDashStaminaConsumption());
    swimDashTime.current = 0.0f;
    // FinishSwimDash clears the timer but not this weight. Without the reset, a dash braked by a
    // wall would make the next one start slowed.
    moveStopWeight = 0.0f;
    CrossFade(*animation, 0.2f);
    // Set only now, because the choices of animation and direction above read the SwimUp or
    // SwimDown state that this overwrites.
    SetSwimState(SwimStateAnimatorState::SwimDash);
    if (const CapsuleCollider* capsule = Capsule()) {
        CreateEffect(shockWaveReadyFxPrefab, GetTransform().TransformPoint(capsule->GetCenter()), Quaternion::identity,
                     &GetTransform());
    }
    OnStartDash.Invoke();
}

// Adds only the shock wave. Timer, speed and state belong to StartSwimDash and SwimDashControl.
void qvSwimming::StartSwimDashAction() {
    if (const CapsuleCollider* capsule = Capsule()) {
        CreateEffect(shockWaveFxPrefab, GetTransform().TransformPoint(capsule->GetCenter()), Quaternion::identity,
                     &GetTransform());
    }
}

void qvSwimming::SwimDashControl() {
    float dt = Time::fixedDeltaTime();
    swimDashTime.current += dt;
    float duration = swimDashTime.origin;
    // With a duration of 1.2 and a timer at 0.6 the curve is read at 0.5. A duration of 0 reads
    // the curve at 1, and the condition below then ends the dash.
    float normalized = duration > 0.0f ? swimDashTime.current / duration : 1.0f;
    swimDashSpeed.current = swimDashSpeedCurve.Evaluate(normalized) * swimDashSpeed.origin;
    if (!SwimDashCondition()) {
        FinishSwimDash();
        return;
    }
    qvThirdPersonController* controller = Controller();
    const CapsuleCollider* capsule = Capsule();
    Rigidbody* body = Body();
    if (controller == nullptr || capsule == nullptr || body == nullptr) {
        return;
    }
    controller->inputMagnitude = 1.0f;

    // The cast starts at the capsule's leading end. A height of 1.8 gives (0, 0, 0.9) when lying;
    // standing with a radius of 0.3 gives (0, 1.8, 0.3).
    dashStopCaster.origin = IsCapsuleLying() ? Vector3(0.0f, 0.0f, capsule->GetHeight() * 0.5f)
                                             : Vector3(0.0f, capsule->GetHeight(), capsule->GetRadius());
    dashStopCaster.Cast(GetTransform(), dashDirection, dashStopLayerMask, QueryTriggerInteraction::Ignore, this,
                        debugMode);
    // The brake grows as the obstacle nears: a hit at 0.5 of a maxDistance of 2 gives 0.75. With
    // nothing detected it stays 0, which lets the weight fall again.
    float brake = 0.0f;
    if (dashStopCaster.isDetected && dashStopCaster.maxDistance > 0.0f) {
        brake = 1.0f - dashStopCaster.distance / dashStopCaster.maxDistance;
    }
    moveStopWeight = Mathf::Clamp01(Mathf::Lerp(moveStopWeight, brake, dashStopSpeed * dt));
    body->SetVelocity(dashDirection * (swimDashSpeed.current * (1.0f - moveStopWeight)));
    if (moveStopWeight >= 1.0f) {
        // A full stop ends the dash through the timer: the next step finds SwimDashCondition false
        // and calls FinishSwimDash.
        swimDashTime.current = swimDashTime.origin;
    }
}

// Several paths may ask for the end, such as a release, spent stamina or the timer. The state
// check lets only the first one through, so OnFinishDash fires once per dash, with the state
// already None.
void qvSwimming::FinishSwimDash() {
    if (swimState_ != SwimStateAnimatorState::SwimDash) {
        return;
    }
    swimDashTime.current = 0.0f;
    SetSwimState(SwimStateAnimatorState::None);
    OnFinishDash.Invoke();
}

// A cost of 0 or less is free and leaves the stamina and its recovery delay alone.
bool qvSwimming::SwimDashStaminaConsumption() {
    return dashStamina <= 0.0f || ConsumeStamina(dashStamina);
}
