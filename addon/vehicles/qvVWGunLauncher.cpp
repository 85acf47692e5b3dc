/*
 * Builds the holders from vShooterWeaponBase components and sends both Shoot forms to the base
 * volley.
 */
#include "addon/vehicles/qvVWGunLauncher.h"

using namespace engine;

void qvVWGunLauncher::Awake() {
    qvVWLauncher::Awake();
    BuildHolders<vShooterWeaponBase>([](vShooterWeaponBase&) {});
}

void qvVWGunLauncher::Shoot() {
    Shoot(CurrentTarget());
}

void qvVWGunLauncher::Shoot(Ref<Transform> /*target*/) {
    ShootGunVolley();
}

// Not a mere query: a call can move the fire order on, as a shot does.
bool qvVWGunLauncher::GetWeaponList(std::vector<Ref<vShooterWeaponBase>>& list) {
    return SelectWeapons(list);
}

void qvVWGunLauncher::Describe(TypeTable<qvVWGunLauncher>& table) {
    table.Base<qvVWLauncher>();
}
