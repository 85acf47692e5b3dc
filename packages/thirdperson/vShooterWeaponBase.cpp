/*
 * Turns a shoot call into ammunition use, projectiles and effects. Shoot picks a point ahead of
 * the muzzle and passes it to ShootAt, which checks the shot interval, spends a round, records the
 * sender and runs HandleShot, where the projectiles come before the effects. With no round left,
 * ShootAt takes the dry-click branch, which keeps its own timestamp. Update just counts down the
 * light that ShotEffect switched on.
 */
#include "packages/thirdperson/vShooterWeaponBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "packages/thirdperson/ObjectContainer.h"
#include "packages/thirdperson/ProjectileControl.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMuzzleAimDistance = 100.0f;  // meters ahead of the muzzle a plain shot aims at

}  // namespace

void vShooterWeaponBase::Update() {
    // The timer is above zero only while a flash is running, so the light is switched off once, in
    // the frame where the countdown reaches zero, and is left alone the rest of the time.
    if (lightTimer_ <= 0.0f) {
        return;
    }
    lightTimer_ -= Time::deltaTime();
    if (lightTimer_ <= 0.0f) {
        if (Light* light = lightOnShot.Resolve()) {
            light->SetEnabled(false);
        }
    }
}

void vShooterWeaponBase::Shoot(Ref<Transform> shooter, const ShotResult& successfulShot) {
    ShootAt(GetMuzzlePosition() + GetMuzzleForward() * kMuzzleAimDistance, shooter, successfulShot);
}

void vShooterWeaponBase::ShootAt(Vector3 aimPosition, Ref<Transform> shooter, const ShotResult& successfulShot) {
    float now = Time::time();
    if (HasAmmo()) {
        // Too early a call returns before a round is spent and without calling successfulShot, so
        // a caller can tell it apart from a dry click, which reports false.
        if (now < nextShotTime_) {
            return;
        }
        UseAmmo(1);
        // The sender must be set before HandleShot, because SetupProjectile hands it to the
        // projectiles.
        sender = shooter ? shooter : Ref<Transform>(&GetTransform());
        HandleShot(aimPosition);
        if (successfulShot) {
            successfulShot(true);
        }
        nextShotTime_ = now + shootFrequency;
        // Moving the dry-click time along as well keeps the last round from being followed at once
        // by a click: a shot at 2.0 s with shootFrequency 0.1 holds the click back until 2.1 s.
        nextEmptyClipTime_ = nextShotTime_;
        return;
    }
    if (now < nextEmptyClipTime_) {
        return;
    }
    EmptyClipEffect();
    if (successfulShot) {
        successfulShot(false);
    }
    // A dry click moves its own timestamp and not nextShotTime_, so a gun that gets rounds right
    // after a click can fire at once.
    nextEmptyClipTime_ = now + shootFrequency;
}

void vShooterWeaponBase::SetAmmo(int count) {
    // The floor also covers AddAmmo with a negative count: ammo 2 and a count of -5 give 0. No
    // upper limit is applied here.
    ammo = std::max(0, count);
}

void vShooterWeaponBase::AddAmmo(int count) {
    SetAmmo(ammo + count);
}

bool vShooterWeaponBase::CanDoShot() const {
    return Time::time() >= nextShotTime_;
}

Vector3 vShooterWeaponBase::GetMuzzlePosition() const {
    const Transform* point = muzzle.Resolve();
    return point != nullptr ? point->GetPosition() : GetTransform().GetPosition();
}

Vector3 vShooterWeaponBase::GetMuzzleForward() const {
    const Transform* point = muzzle.Resolve();
    return point != nullptr ? point->GetForward() : GetTransform().GetForward();
}

void vShooterWeaponBase::HandleShot(Vector3 aimPosition) {
    ShootBullet(aimPosition);
    ShotEffect();
}

void vShooterWeaponBase::ShootBullet(Vector3 aimPosition) {
    const GameObject* original = projectile.Resolve();
    // Leaving here does not cancel the shot: ShootAt has already spent the round, and HandleShot
    // still plays the effects.
    if (original == nullptr || projectilesPerShot <= 0) {
        return;
    }
    Vector3 muzzlePosition = GetMuzzlePosition();
    Vector3 aimLine = aimPosition - muzzlePosition;
    // An aim point on the muzzle itself gives no direction to normalize, so the muzzle's forward
    // takes its place. The limit is for the squared length, so 1e-10 stands for 0.00001 m.
    Vector3 direction = aimLine.sqrMagnitude() > 1e-10f ? aimLine.normalized() : GetMuzzleForward();
    float speed = velocity * velocityMultiplier;
    for (int i = 0; i < projectilesPerShot; ++i) {
        // The spread is drawn anew for each projectile, so those of one shot part from each other
        // when dispersion is above 0.
        Vector3 flight = DispersedDirection(direction);
        GameObject& bullet = Instantiate(*original, muzzlePosition, Quaternion::LookRotation(flight, Vector3::up),
                                         &ObjectContainer::GetRoot());
        if (ProjectileControl* control = bullet.GetComponent<ProjectileControl>()) {
            SetupProjectile(*control, aimPosition, flight, speed);
        }
        // Listeners run after SetupProjectile, so they can read or change the finished launch
        // data. The velocity comes afterwards and replaces one that a listener gave to the body.
        onInstantiateProjectile.Invoke(Ref<GameObject>(&bullet));
        if (Rigidbody* body = bullet.GetComponent<Rigidbody>()) {
            body->SetVelocity(flight * speed);
        }
    }
}

// The shot's damage is shared among its projectiles (whole-number shares) before the multiplier.
void vShooterWeaponBase::SetupProjectile(ProjectileControl& control, Vector3 aimPosition, Vector3 direction,
                                         float speed) {
    // ShootBullet spawns nothing for a count of 0 or less; the floor keeps the divisions below
    // valid for a call that comes from elsewhere.
    int share = std::max(1, projectilesPerShot);
    control.shooterTransform = sender;
    control.ignoreTags = ignoreTags;
    control.hitLayer = hitLayer;
    control.damage.sender = sender;
    control.startPosition = control.GetTransform().GetPosition();
    control.previousPosition = control.startPosition;
    control.damageByDistance = damageByDistance;
    control.minDamageDistance = minDamageDistance;
    control.maxDamageDistance = maxDamageDistance;
    // The whole-number division comes first, and the cast drops the fraction after the multiplier:
    // maxDamage 15 over 4 projectiles is 3 each, and a multiplier of 1.5 makes that 4.5, stored as
    // 4.
    control.maxDamage = static_cast<int>(static_cast<float>(maxDamage / share) * damageMultiplier);
    control.minDamage = static_cast<int>(static_cast<float>(minDamage / share) * damageMultiplier);
    control.instantiateData = ProjectileInstantiateData{aimPosition, direction, speed};
}

Vector3 vShooterWeaponBase::DispersedDirection(Vector3 direction) const {
    if (dispersion <= 0.0f) {
        return direction;
    }
    // The tangent turns the angle into a sideways offset for a direction of length 1, so the
    // argument must be normalized: 5 degrees give about 0.087. Adding a random point from a sphere
    // of that radius bends the line by about 5 degrees at most.
    float spread = Mathf::Tan(dispersion * Mathf::Deg2Rad);
    return (direction + Random::insideUnitSphere() * spread).normalized();
}

void vShooterWeaponBase::UseAmmo(int count) {
    // The count stays as it was, so switching isInfinityAmmo off later carries on with the old
    // rounds.
    if (isInfinityAmmo) {
        return;
    }
    SetAmmo(ammo - count);
}

void vShooterWeaponBase::ShotEffect() {
    AudioSource* audio = source.Resolve();
    if (audio != nullptr && fireClip) {
        audio->PlayOneShot(fireClip);
    }
    if (Light* light = lightOnShot.Resolve()) {
        light->SetEnabled(true);
        // The time is set, not added, so a gun that fires again before the flash ends keeps its
        // light on until the last shot's time has run out.
        lightTimer_ = lightOnShotSeconds;
    }
    for (const Ref<ParticleSystem>& particles : emittParticles) {
        if (ParticleSystem* system = particles.Resolve()) {
            system->Emit(emittParticlesCount);
        }
    }
    onShot.Invoke();
}

void vShooterWeaponBase::EmptyClipEffect() {
    AudioSource* audio = source.Resolve();
    if (audio != nullptr && emptyClip) {
        audio->PlayOneShot(emptyClip);
    }
    // The event is raised even when there is no audio source or clip to play.
    onEmptyClip.Invoke();
}

// The timers, the sender and the events are not listed, so this table covers the settings and the
// round count alone.
void vShooterWeaponBase::Describe(TypeTable<vShooterWeaponBase>& table) {
    table.Field("isInfinityAmmo", &vShooterWeaponBase::isInfinityAmmo);
    table.Field("ammo", &vShooterWeaponBase::ammo);
    table.Field("shootFrequency", &vShooterWeaponBase::shootFrequency);
    table.Field("muzzle", &vShooterWeaponBase::muzzle);
    table.Field("projectile", &vShooterWeaponBase::projectile);
    table.Field("projectilesPerShot", &vShooterWeaponBase::projectilesPerShot);
    table.Field("dispersion", &vShooterWeaponBase::dispersion);
    table.Field("velocity", &vShooterWeaponBase::velocity);
    table.Field("velocityMultiplier", &vShooterWeaponBase::velocityMultiplier);
    table.Field("minDamage", &vShooterWeaponBase::minDamage);
    table.Field("maxDamage", &vShooterWeaponBase::maxDamage);
    table.Field("damageMultiplier", &vShooterWeaponBase::damageMultiplier);
    table.Field("damageByDistance", &vShooterWeaponBase::damageByDistance);
    table.Field("minDamageDistance", &vShooterWeaponBase::minDamageDistance);
    table.Field("maxDamageDistance", &vShooterWeaponBase::maxDamageDistance);
    table.Field("hitLayer", &vShooterWeaponBase::hitLayer);
    table.Field("ignoreTags", &vShooterWeaponBase::ignoreTags);
    table.Field("source", &vShooterWeaponBase::source);
    table.Field("fireClip", &vShooterWeaponBase::fireClip);
    table.Field("emptyClip", &vShooterWeaponBase::emptyClip);
    table.Field("lightOnShot", &vShooterWeaponBase::lightOnShot);
    table.Field("lightOnShotSeconds", &vShooterWeaponBase::lightOnShotSeconds);
    table.Field("emittParticles", &vShooterWeaponBase::emittParticles);
    table.Field("emittParticlesCount", &vShooterWeaponBase::emittParticlesCount);
    table.Operation("SetAmmo", &vShooterWeaponBase::SetAmmo);
    table.Operation("AddAmmo", &vShooterWeaponBase::AddAmmo);
}
