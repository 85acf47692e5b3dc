/*
 * Turns one trigger call into one rocket, in two stages. Shoot checks ammunition and timing, then
 * HandleShot has ShootBullet create the rocket on the rack, fill in its target, damage and launch
 * data, and start ApplyBulletForce. That routine waits out launchDelay before it frees the rocket
 * and pushes it. Everything the push needs is fixed at the moment of the shot, while the rocket
 * itself is looked up again after the wait.
 */
#include "addon/vehicles/qvVWRocketWeapon.h"

#include "addon/vehicles/qvVWRocketProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ObjectContainer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMuzzleAimDistance = 100.0f;

}  // namespace

void qvVWRocketWeapon::Shoot(float senderVelocity, Ref<Transform> shooter, Ref<Transform> targetTransform,
                             const ShotResult& successfulShot) {
    // A muzzle at (0, 1, 0) facing +z aims at (0, 1, 100). The push uses only the direction, so
    // the distance does not change the rocket's speed.
    Shoot(GetMuzzlePosition() + GetMuzzleForward() * kMuzzleAimDistance, senderVelocity, shooter, targetTransform,
          successfulShot);
}

void qvVWRocketWeapon::Shoot(Vector3 aimPosition, float senderVelocity, Ref<Transform> shooter,
                             Ref<Transform> targetTransform, const ShotResult& successfulShot) {
    float now = Time::time();
    if (HasAmmo()) {
        if (!CanDoShot()) {
            return;
        }
        UseAmmo(1);
        // Must be set before HandleShot, because ShootBullet copies sender into the rocket and its
        // damage. Without a shooter the weapon itself is the sender.
        sender = shooter ? shooter : Ref<Transform>(&GetTransform());
        HandleShot(aimPosition, senderVelocity, targetTransform);
        if (successfulShot) {
            successfulShot(true);
        }
        nextShotTime_ = now + shootFrequency;
        // The empty click also waits a full interval after the last round: a shot at 10 with
        // shootFrequency 0.5 allows the first click at 10.5.
        nextEmptyClipTime_ = nextShotTime_;
        return;
    }
    // Between clicks the call ends silently, without the callback being told of a failed shot.
    if (now < nextEmptyClipTime_) {
        return;
    }
    EmptyClipEffect();
    if (successfulShot) {
        successfulShot(false);
    }
    nextEmptyClipTime_ = now + shootFrequency;
}

void qvVWRocketWeapon::HandleShot(Vector3 aimPosition, float senderVelocity, Ref<Transform> targetTransform) {
    ShootBullet(aimPosition, senderVelocity, targetTransform);
    ShotEffect();
}

void qvVWRocketWeapon::ShootBullet(Vector3 aimPosition, float senderVelocity, Ref<Transform> targetTransform) {
    const GameObject* original = projectile.Resolve();
    // The count is also a divisor for the damage below, so zero must not get past this point.
    if (original == nullptr || projectilesPerShot <= 0) {
        return;
    }
    Vector3 muzzlePos = GetMuzzlePosition();
    Transform& weaponTransform = GetTransform();
    GameObject& rocket = Instantiate(*original, muzzlePos, weaponTransform.GetRotation(), &weaponTransform);
    // A rocket without this component is still launched, but carries no target, damage or launch
    // data from the rack.
    auto* control = rocket.GetComponent<qvVWRocketProjectile>();
    if (control != nullptr) {
        control->targetTransform = targetTransform;
        control->shooterTransform = sender;
        control->ignoreTags = ignoreTags;
        control->hitLayer = hitLayer;
        control->damage.sender = sender;
        control->startPosition = rocket.GetTransform().GetPosition();
        control->damageByDistance = damageByDistance;
        control->minDamageDistance = minDamageDistance;
        control->maxDamageDistance = maxDamageDistance;
        // The shot's damage is shared among its projectiles in whole points before the multiplier.
        control->maxDamage = static_cast<int>(static_cast<float>(maxDamage / projectilesPerShot) * damageMultiplier);
        // For example, 25 points over 2 projectiles with a multiplier of 1.5 give 12 * 1.5 = 18,
        // since the half point is dropped before multiplying.
        control->minDamage = static_cast<int>(static_cast<float>(minDamage / projectilesPerShot) * damageMultiplier);
    }
    // Listeners get the rocket while it is still on the rack, and before its instantiateData is
    // filled in.
    onInstantiateProjectile.Invoke(Ref<GameObject>(&rocket));
    // The carrier's speed is added along the aim line whichever way it drives: 50 * 1 + 10 gives
    // 60.
    float velocityChanged = velocity * velocityMultiplier + senderVelocity;
    Vector3 aimLine = aimPosition - muzzlePos;
    // The aim line is taken now, so a rack that turns during the delay does not change the push
    // direction.
    StartRoutine(ApplyBulletForce(Ref<GameObject>(&rocket), aimLine, velocityChanged));
    if (control != nullptr) {
        Vector3 direction = aimLine.magnitude() < 1e-5f ? Vector3::zero : aimLine.normalized();
        CreateProjectileData(aimPosition, velocityChanged, direction, *control);
    }
}

qvVWRocketProjectile* qvVWRocketWeapon::CreateProjectileData(Vector3 aimPosition, float velocityChanged,
                                                             Vector3 dispersionDir, qvVWRocketProjectile& pCtrl) {
    // A homing rocket returns to this stored velocity after missing its target.
    pCtrl.instantiateData = ProjectileInstantiateData{aimPosition, dispersionDir, velocityChanged};
    return &pCtrl;
}

Routine qvVWRocketWeapon::ApplyBulletForce(Ref<GameObject> bulletObject, Vector3 direction, float velocityChanged) {
    co_await WaitSeconds(launchDelay);
    // The rocket may have hit something on the rack and be gone; then there is nothing to release.
    GameObject* rocket = bulletObject.Resolve();
    Rigidbody* body = rocket != nullptr ? rocket->GetComponent<Rigidbody>() : nullptr;
    if (body == nullptr) {
        co_return;
    }
    // The count is read again after the wait, hence the lower bound of 1. The mass does not affect
    // the launch speed, because a VelocityChange force ignores it.
    body->SetMass(body->GetMass() / static_cast<float>(std::max(1, projectilesPerShot)));
    // Detached before the push, so the rack's movement no longer carries the rocket along.
    rocket->GetTransform().SetParent(&ObjectContainer::GetRoot(), true);
    // An aim point on the muzzle gives a zero direction, and the rocket is released without a
    // push.
    Vector3 unit = direction.magnitude() < 1e-5f ? Vector3::zero : direction.normalized();
    body->AddForce(unit * velocityChanged, ForceMode::VelocityChange);
}

void qvVWRocketWeapon::Describe(TypeTable<qvVWRocketWeapon>& table) {
    table.Base<vShooterWeaponBase>();
    table.Field("dummyRocket", &qvVWRocketWeapon::dummyRocket);
    table.Field("debugMode", &qvVWRocketWeapon::debugMode);
    table.Field("launchDelay", &qvVWRocketWeapon::launchDelay);
    table.Field("reloadFakeRocketDelay", &qvVWRocketWeapon::reloadFakeRocketDelay);
}
