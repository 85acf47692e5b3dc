#pragma once

#include "addon/vehicles/qvVWLauncher.h"

// The machine-gun mount: fires any shooter weapon under its holder containers, in the launcher's fire order and
// at its rate. Guns fire where their muzzles point; the aiming is the mount's module rotation, so the target of
// Shoot(target) is not passed on. The gun of the motorcycle, the drivable cars and the robot.
class qvVWGunLauncher : public qvVWLauncher {
public:
    void Shoot() override;
    void Shoot(engine::Ref<engine::Transform> target) override;
    virtual bool GetWeaponList(std::vector<engine::Ref<vShooterWeaponBase>>& list);

    static void Describe(engine::TypeTable<qvVWGunLauncher>& table);

protected:
    void Awake() override;
};
