/*
 * Fills the mount's holders with qvVWGroupingGunWeapons alone and hands both Shoot forms to the
 * base volley, where each gun picks its own aim point, so the target argument goes unused.
 */
#include "addon/vehicles/qvVWGroupingGunLauncher.h"

#include "addon/vehicles/qvVWGroupingGunWeapon.h"

using namespace engine;

void qvVWGroupingGunLauncher::Awake() {
    qvVWLauncher::Awake();
    BuildHolders<qvVWGroupingGunWeapon>([](qvVWGroupingGunWeapon&) {});
}

void qvVWGroupingGunLauncher::Shoot() {
    Shoot(CurrentTarget());
}

void qvVWGroupingGunLauncher::Shoot(Ref<Transform> /*target*/) {
    ShootGunVolley();
}

bool qvVWGroupingGunLauncher::GetWeaponList(std::vector<Ref<qvVWGroupingGunWeapon>>& list) {
    std::vector<Ref<vShooterWeaponBase>> selected;
    bool found = SelectWeapons(selected);
    list.clear();
    for (const Ref<vShooterWeaponBase>& weapon : selected) {
        // The downcast holds because Awake builds the holders from this weapon type only.
        list.emplace_back(static_cast<qvVWGroupingGunWeapon*>(weapon.Resolve()));
    }
    return found;
}

void qvVWGroupingGunLauncher::Describe(TypeTable<qvVWGroupingGunLauncher>& table) {
    table.Base<qvVWLauncher>();
}
