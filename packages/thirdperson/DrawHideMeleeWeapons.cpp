/*
 * Shows or hides the melee weapons in both hands by switching their game objects on or off. The
 * manager is looked up once at start, but its weapons are read on every call, so a weapon swapped
 * in later is handled too.
 */
#include "packages/thirdperson/DrawHideMeleeWeapons.h"

#include "engine/core/GameObject.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"

using namespace engine;

void DrawHideMeleeWeapons::Start() {
    manager_ = GetGameObject().GetComponent<MeleeManager>();
}

void DrawHideMeleeWeapons::SetWeaponsShown(bool shown) {
    const MeleeManager* manager = manager_.Resolve();
    if (manager == nullptr) {
        return;
    }
    for (const Ref<MeleeWeapon>& side : {manager->leftWeapon, manager->rightWeapon}) {
        // An empty hand is skipped, so one weapon alone still works.
        if (MeleeWeapon* weapon = side.Resolve()) {
            weapon->GetGameObject().SetActive(shown);
        }
    }
}

void DrawHideMeleeWeapons::Describe(TypeTable<DrawHideMeleeWeapons>& table) {
    table.Field("drawHideInput", &DrawHideMeleeWeapons::drawHideInput);
    table.Field("equipTime", &DrawHideMeleeWeapons::equipTime);
    table.Field("lockDrawHideInput", &DrawHideMeleeWeapons::lockDrawHideInput);
    // Operations are registered by name beside the fields.
    table.Operation("ForceHide", &DrawHideMeleeWeapons::ForceHide);
    table.Operation("Draw", &DrawHideMeleeWeapons::Draw);
    table.Operation("SetLockDrawHideInput", &DrawHideMeleeWeapons::SetLockDrawHideInput);
}
