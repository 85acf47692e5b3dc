#pragma once

#include "addon/vehicles/qvVWLauncher.h"

class qvVWGroupingGunWeapon;

// The gun mount of grouping guns: the machine-gun mount's volleys over qvVWGroupingGunWeapons only.
class qvVWGroupingGunLauncher : public qvVWLauncher {
public:
    void Shoot() override;
    void Shoot(engine::Ref<engine::Transform> target) override;
    virtual bool GetWeaponList(std::vector<engine::Ref<qvVWGroupingGunWeapon>>& list);

    static void Describe(engine::TypeTable<qvVWGroupingGunLauncher>& table);

protected:
    void Awake() override;
};
