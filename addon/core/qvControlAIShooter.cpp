/*
 * Decides when the shooter AI may aim and drives its animator from the weapon and aim state.
 * CheckCanAiming sets canAim and turns the body toward the aim point; UpdateShooterAnimator passes
 * canAim to the animator and raises or lowers the gun's aim, with aimEnabled remembering which of
 * the two events was sent last. Separately, the shooting rhythm can be swapped and put back
 * through four saved fields.
 */
#include "addon/core/qvControlAIShooter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIShooterManager.h"
#include "packages/thirdperson/vShooterWeapon.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr std::string_view kUpperBodyLayer = "UpperBody";
constexpr std::string_view kArmsOnlyLayer = "OnlyArms";
constexpr float kArmsOnlyBlendRate = 6.0f;  // per second

// Flat angle in degrees between two directions; 0 when either has no length.
float AngleBetween(Vector3 a, Vector3 b) {
    // Lengths are compared squared, so 1e-8 stands for a length of 0.0001.
    if (a.sqrMagnitude() < 1e-8f || b.sqrMagnitude() < 1e-8f) {
        return 0.0f;
    }
    return Vector3::Angle(a, b);
}
}  // namespace

bool qvControlAIShooter::HasStateTag(std::string_view tag) const {
    const Animator* body = animator.Resolve();
    if (body == nullptr || !body->GetController()) {
        return false;
    }
    // One matching layer is enough, so the tag need not sit on the upper-body layer.
    for (int layer = 0; layer < body->GetLayerCount(); ++layer) {
        if (body->GetCurrentAnimatorStateInfo(layer).IsTag(tag)) {
            return true;
        }
    }
    return false;
}

void qvControlAIShooter::LowerAim(vShooterWeapon* weapon) {
    // The flag lets the event fire once per raise; with no weapon it is still cleared, but no
    // event is sent.
    if (aimEnabled && weapon != nullptr) {
        weapon->onDisableAim.Invoke();
    }
    aimEnabled = false;
}

void qvControlAIShooter::UpdateShooterAnimator() {
    Animator* body = animator.Resolve();
    if (body == nullptr || !body->GetController()) {
        return;
    }
    AIShooterManager* manager = shooterManager.Resolve();
    vShooterWeapon* weapon = manager != nullptr ? manager->GetCurrentWeapon().Resolve() : nullptr;
    if (weapon != nullptr) {
        // The manager's own reload counts too: a controller without a reload state still waits for the rounds.
        isReloading = isReloading || HasStateTag("IsReloading");
        isEquipping = HasStateTag("IsEquipping");
        if (isAiming && !isReloading) {
            const int upper = body->GetLayerIndex(kUpperBodyLayer);
            // The index is checked before the two queries that need a real layer. The tag may be
            // on any layer, but the time is the upper layer's: at 0.4 the aim waits, at 0.6 it
            // goes up.
            if (!aimEnabled && armAlignmentWeight > 0.5f && HasStateTag("Upperbody Pose") && upper >= 0 &&
                !body->IsInTransition(upper) && body->GetCurrentAnimatorStateInfo(upper).normalizedTime > 0.5f) {
                weapon->onEnableAim.Invoke();
                aimEnabled = true;
            }
            body->SetBool("CanAim", canAim);
            body->SetBool("IsAiming", true);
        } else {
            // Starting a reload lands here too, so the pose conditions must be met again before
            // the aim goes back up.
            LowerAim(weapon);
            body->SetBool("CanAim", false);
            body->SetBool("IsAiming", false);
        }
        body->SetInteger("ShotID", manager->shotID);
        body->SetInteger("UpperBody_ID", manager->upperBodyID);
        body->SetInteger("MoveSet_ID", manager->moveSetID);
    } else {
        isReloading = false;
        body->SetBool("IsAiming", false);
        body->SetBool("CanAim", false);
        LowerAim(nullptr);
    }

    const float target = (!isAiming && weapon != nullptr) ? 1.0f : 0.0f;
    // Each update closes part of the gap: at 0.05 s the step is 0.3, so the weight runs 0, 0.3,
    // 0.51. The clamp keeps a long frame from overshooting: 0.25 s gives 1.5, cut to 1.
    armsOnlyWeight_ =
        Mathf::Lerp(armsOnlyWeight_, target, std::clamp(Time::deltaTime() * kArmsOnlyBlendRate, 0.0f, 1.0f));
    if (const int arms = body->GetLayerIndex(kArmsOnlyLayer); arms >= 0) {
        body->SetLayerWeight(arms, armsOnlyWeight_);
    }
}

void qvControlAIShooter::CheckCanAiming() {
    // lockAimDebug stands in for strafing only; a ragdoll, custom action or reload still blocks
    // aiming.
    if (IsRagdolled() || !(isStrafing || lockAimDebug) || customAction || isReloading) {
        canAim = false;
        return;
    }
    canAim = true;
    if (!isAiming) {
        return;
    }
    const Vector3 toAim = GetAimPosition() - GetTransform().GetPosition();
    if (AngleBetween(GetTransform().GetForward(), toAim) > aimTurnAngle) {
        RotateToward(toAim);
    }
}

// One set of values is kept, so a second change before a restore saves the first change's values.
void qvControlAIShooter::ChangeShootingFrequency(float minShooting, float maxShooting, float minWaiting,
                                                 float maxWaiting) {
    oldMinTimeShooting = minTimeShooting;
    oldMaxTimeShooting = maxTimeShooting;
    oldMinShotWaiting = minShotWaiting;
    oldMaxShotWaiting = maxShotWaiting;
    minTimeShooting = minShooting;
    maxTimeShooting = maxShooting;
    minShotWaiting = minWaiting;
    maxShotWaiting = maxWaiting;
}

// Needs an earlier ChangeShootingFrequency, because the saved fields start at 0.
void qvControlAIShooter::RestoreShootingFrequency() {
    minTimeShooting = oldMinTimeShooting;
    maxTimeShooting = oldMaxTimeShooting;
    minShotWaiting = oldMinShotWaiting;
    maxShotWaiting = oldMaxShotWaiting;
}

void qvControlAIShooter::Describe(TypeTable<qvControlAIShooter>& table) {
    table.Base<ShooterAI>();
    table.Operation("RestoreShootingFrequency", &qvControlAIShooter::RestoreShootingFrequency);
}
