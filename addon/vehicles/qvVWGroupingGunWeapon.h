#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "packages/thirdperson/vShooterWeaponBase.h"

// A mounted gun whose shots land scattered around the point its muzzle looks at: within groupingRange.max
// metres of it, across the world's x and y.
class qvVWGroupingGunWeapon : public vShooterWeaponBase {
public:
    qvFloatMinMax groupingRange{0.5f, 3.0f, 0.0f};  // max: the scatter radius; min and current unused
    bool debugMode = false;

    void Shoot(engine::Ref<engine::Transform> shooter, const ShotResult& successfulShot = {}) override;
    // Where a shot from the muzzle goes now: around the point it looks at, or 100 m ahead when it looks at
    // nothing within the damage distance.
    [[nodiscard]] engine::Vector3 ScatteredAimPoint() const;

    static void Describe(engine::TypeTable<qvVWGroupingGunWeapon>& table);
};
