#pragma once

#include "addon/vehicles/qvVWLauncher.h"
#include "engine/core/Routine.h"

class qvVWRocketWeapon;

// The rocket mount. Its weapons are rocket racks (qvVWRocketWeapon). A rocket aims at the current target when
// the target lies within maxTargetAimAngle of the reference's forward axis and otherwise flies straight out of
// the muzzle; either way it is handed the target, so a homing rocket can follow it. Each launch hides the rack's
// rocket model until its reload delay has passed, and a launcher that is not the player's warns the target of
// every rocket through its qvVWRocketDetector. Carried by the motorcycle, the drivable cars and the turrets.
class qvVWRocketLauncher : public qvVWLauncher {
public:
    float maxTargetAimAngle = 20.0f;  // degrees; 0 never aims
    float launchDelay = 0.25f;        // copied into every weapon
    float reloadFakeRocketDelay = 1.0f;
    bool notifyLaunch = true;  // forced off for a player's launcher
    engine::RoutineHandle repeatShootCoroutine;

    [[nodiscard]] bool IsInTargetAngle() const override;
    void Shoot() override;
    void Shoot(engine::Ref<engine::Transform> target) override;
    // `repeatCount` volleys `shootFrequency` seconds apart, at whatever the current target is at each.
    virtual engine::Routine RepeatShoot(int repeatCount, float shootFrequency);
    virtual bool GetWeaponList(std::vector<engine::Ref<qvVWRocketWeapon>>& list);
    // The target's position when it lies within the aim cone (true); zero and false without a target or cone.
    bool GetAimPosition(engine::Vector3& aimPosition) const;
    engine::Routine ReloadFakeWeapon(engine::Ref<qvVWRocketWeapon> weapon);

    static void Describe(engine::TypeTable<qvVWRocketLauncher>& table);

protected:
    void Awake() override;

private:
    // Steps 1 and 2 of firing one rack at `target`: aimed inside the cone, straight otherwise.
    void FireWeapon(qvVWRocketWeapon& weapon, engine::Ref<engine::Transform> target);
    void WriteDebugLine() const;
};
