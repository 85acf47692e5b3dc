#pragma once

#include "engine/core/Routine.h"
#include "packages/thirdperson/vShooterWeaponBase.h"

class qvVWRocketProjectile;

// A rocket rack: a mounted shooter weapon that sends one rocket per shot. The rocket rides on the rack for
// launchDelay seconds as a child of the weapon, then is released into the object container and pushed out at
// the weapon's speed plus the carrier's. It is handed the target so that homing rockets can follow it. The
// rocket model on the rack (dummyRocket) is hidden and shown again by the launcher.
class qvVWRocketWeapon : public vShooterWeaponBase {
public:
    engine::Ref<engine::GameObject> dummyRocket;
    bool debugMode = false;
    float launchDelay = 0.25f;           // seconds on the rack before release
    float reloadFakeRocketDelay = 1.0f;  // seconds until dummyRocket shows again

    using vShooterWeaponBase::Shoot;
    // Straight out of the muzzle (at a point 100 m ahead). `senderVelocity` in meters per second.
    virtual void Shoot(float senderVelocity, engine::Ref<engine::Transform> sender,
                       engine::Ref<engine::Transform> targetTransform, const ShotResult& successfulShot = {});
    // Toward `aimPosition`.
    virtual void Shoot(engine::Vector3 aimPosition, float senderVelocity, engine::Ref<engine::Transform> sender,
                       engine::Ref<engine::Transform> targetTransform, const ShotResult& successfulShot = {});

    static void Describe(engine::TypeTable<qvVWRocketWeapon>& table);

protected:
    using vShooterWeaponBase::HandleShot;
    using vShooterWeaponBase::ShootBullet;
    virtual void HandleShot(engine::Vector3 aimPosition, float senderVelocity,
                            engine::Ref<engine::Transform> targetTransform);
    virtual void ShootBullet(engine::Vector3 aimPosition, float senderVelocity,
                             engine::Ref<engine::Transform> targetTransform);
    virtual qvVWRocketProjectile* CreateProjectileData(engine::Vector3 aimPosition, float velocityChanged,
                                                       engine::Vector3 dispersionDir, qvVWRocketProjectile& pCtrl);
    virtual engine::Routine ApplyBulletForce(engine::Ref<engine::GameObject> bulletObject, engine::Vector3 direction,
                                             float velocityChanged);
};
