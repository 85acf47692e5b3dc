/*
 * Does the clip arithmetic of a gun held in hand: a reload is cut down to the room left in the
 * clip, and the return value tells the caller how many rounds went in.
 */
#include "packages/thirdperson/vShooterWeapon.h"

#include <algorithm>

using namespace engine;

bool vShooterWeapon::IsFull() const {
    return isInfinityAmmo || ammo >= clipSize;
}

int vShooterWeapon::GetMissingAmmo() const {
    return IsFull() ? 0 : clipSize - ammo;
}

int vShooterWeapon::Reload(int available) {
    // At clipSize 12 and ammo 9, an offer of 30 takes 3; a negative offer takes 0.
    int taken = std::clamp(available, 0, GetMissingAmmo());
    AddAmmo(taken);
    onFinishReload.Invoke();
    return taken;
}

void vShooterWeapon::Describe(TypeTable<vShooterWeapon>& table) {
    table.Base<vShooterWeaponBase>();
    table.Field("clipSize", &vShooterWeapon::clipSize);
    table.Field("reloadTime", &vShooterWeapon::reloadTime);
    table.Field("autoReload", &vShooterWeapon::autoReload);
    table.Field("ammoID", &vShooterWeapon::ammoID);
    table.Field("isLeftWeapon", &vShooterWeapon::isLeftWeapon);
}
