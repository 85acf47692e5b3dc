/*
 * Supplies the gun side of the shared draw-and-hide behaviour: Start finds the ShooterManager on
 * the same object, and SetWeaponsShown switches the active state of the guns it holds.
 */
#include "addon/core/qvDrawHideShooterWeapons.h"

#include "engine/core/GameObject.h"
#include "packages/thirdperson/ShooterManager.h"

using namespace engine;

void qvDrawHideShooterWeapons::Start() {
    manager_ = Ref<ShooterManager>(GetComponent<ShooterManager>());
}

void qvDrawHideShooterWeapons::SetWeaponsShown(bool shown) {
    const ShooterManager* manager = manager_.Resolve();
    if (manager == nullptr) {
        return;
    }
    // Both sides are read from the manager on each call, so a gun swapped since the last call is
    // the one switched; an empty side is skipped.
    for (const Ref<GameObject>& side : {manager->leftWeapon, manager->rightWeapon}) {
        if (GameObject* weapon = side.Resolve()) {
            weapon->SetActive(shown);
        }
    }
}

void qvDrawHideShooterWeapons::Describe(TypeTable<qvDrawHideShooterWeapons>& table) {
    table.Base<qvBehaviour>();
    table.Field("drawHideInput", &qvDrawHideShooterWeapons::drawHideInput);
    table.Field("equipTime", &qvDrawHideShooterWeapons::equipTime);
    table.Field("lockDrawHideInput", &qvDrawHideShooterWeapons::lockDrawHideInput);
    table.Operation("ForceHide", &qvDrawHideShooterWeapons::ForceHide);
    table.Operation("Draw", &qvDrawHideShooterWeapons::Draw);
    table.Operation("SetLockDrawHideInput", &qvDrawHideShooterWeapons::SetLockDrawHideInput);
}
