/*
 * Runs a gunman's frame on top of the melee-style base AI: each update derives the aiming,
 * strafing and reloading flags from the target's distance and the shooter manager, then fires
 * while a burst is running. Attack only sets timers; the shots themselves leave from UpdateAI,
 * which calls the manager every frame the burst lasts and the aim holds.
 */
#include "packages/thirdperson/ShooterAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIShooterManager.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kChestHeight = 1.3f;  // meters above a target's feet that the shots go to
}  // namespace

void ShooterAI::Start() {
    qvControlAICombat::Start();
    // A manager already assigned through the described field is kept.
    if (!shooterManager) {
        shooterManager = GetGameObject().GetComponent<AIShooterManager>();
    }
}

void ShooterAI::UpdateAI() {
    // Counted down before the base update, so a burst started during that update keeps its full
    // length this frame.
    burstTimer_ = std::max(burstTimer_ - Time::deltaTime(), 0.0f);
    qvControlAICombat::UpdateAI();
    AIShooterManager* manager = shooterManager.Resolve();
    const bool inRange = currentTarget && !IsTargetDead() && TargetDistance() <= attackDistance;
    isAiming = !isDead && manager != nullptr && manager->HasWeapon() && inRange;
    isStrafing = isAiming;
    isReloading = manager != nullptr && manager->IsReloading();
    // Reads isAiming and isReloading, so both have to be set above it; the animator and the shot
    // below then use this frame's canAim.
    CheckCanAiming();
    UpdateShooterAnimator();
    // The timer alone decides when a burst ends. It runs on while the target is out of range, so
    // that time is lost to the burst.
    isAttacking = burstTimer_ > 0.0f;
    if (isAttacking && isAiming && canAim && manager != nullptr) {
        manager->Shoot(GetAimPosition());
    }
}

void ShooterAI::UpdateShooterAnimator() {
    if (Animator* body = animator.Resolve(); body != nullptr && body->GetController()) {
        body->SetBool("IsAiming", isAiming);
        body->SetBool("CanAim", canAim);
    }
}

void ShooterAI::CheckCanAiming() {
    canAim = isAiming && !customAction && !isReloading;
    if (canAim && currentTarget) {
        RotateToward(currentTarget->GetPosition() - GetTransform().GetPosition());
    }
}

bool ShooterAI::CanAttack() const {
    // Refusing while a burst runs keeps Attack from redrawing the timers halfway through it.
    return shooterManager && burstTimer_ <= 0.0f && qvControlAICombat::CanAttack();
}

void ShooterAI::Attack() {
    burstTimer_ = Random::Range(minTimeShooting, maxTimeShooting);
    // Includes the burst itself: a burst of 1.5 s and a wait of 2 s set 3.5 s.
    attackTimer = burstTimer_ + Random::Range(minShotWaiting, maxShotWaiting);
    isAttacking = true;
}

Vector3 ShooterAI::GetAimPosition() const {
    // Without a target the point lies 10 m ahead of the character, at the height of its own
    // origin.
    const Transform* target = currentTarget.Resolve();
    return target != nullptr ? target->GetPosition() + Vector3(0.0f, kChestHeight, 0.0f)
                             : GetTransform().GetPosition() + GetTransform().GetForward() * 10.0f;
}

void ShooterAI::Describe(TypeTable<ShooterAI>& table) {
    table.Base<qvControlAICombat>();
    table.Field("minTimeShooting", &ShooterAI::minTimeShooting);
    table.Field("maxTimeShooting", &ShooterAI::maxTimeShooting);
    table.Field("minShotWaiting", &ShooterAI::minShotWaiting);
    table.Field("maxShotWaiting", &ShooterAI::maxShotWaiting);
    table.Field("aimTurnAngle", &ShooterAI::aimTurnAngle);
    table.Field("lockAimDebug", &ShooterAI::lockAimDebug);
    table.Field("shooterManager", &ShooterAI::shooterManager);
}
