/*
 * Moves a weapon between holder and hand, at once or after equipDelay. The delayed methods
 * schedule the immediate ones by name and cancel the opposite switch, while the immediate ones
 * swap both objects through ShowAndTell and note the result in inEquip.
 */
#include "packages/thirdperson/vSimpleHolder.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace {

void ShowAndTell(const Ref<GameObject>& object, bool active, UIEvent<>& onEnable, UIEvent<>& onDisable) {
    // A missing object skips just the showing; the event is raised either way, even if nothing
    // changes.
    if (GameObject* shown = object.Resolve()) {
        shown->SetActive(active);
    }
    if (active) {
        onEnable.Invoke();
    } else {
        onDisable.Invoke();
    }
}

}  // namespace

void vSimpleHolder::EquipWeapon() {
    // Without this, a holster move still waiting could fire after the draw and put the weapon away
    // again. Renaming a method means changing these strings too.
    CancelInvoke("UnequipWeaponImmediatly");
    Invoke("EquipWeaponImmediatly", equipDelay);
}

void vSimpleHolder::UnequipWeapon() {
    CancelInvoke("EquipWeaponImmediatly");
    Invoke("UnequipWeaponImmediatly", equipDelay);
}

void vSimpleHolder::EquipWeaponImmediatly() {
    // In both directions the holder's event comes first and inEquip changes last, so listeners
    // still read the old value.
    SetActiveHolder(false);
    SetActiveWeapon(true);
    inEquip = true;
}

void vSimpleHolder::UnequipWeaponImmediatly() {
    SetActiveHolder(true);
    SetActiveWeapon(false);
    inEquip = false;
}

void vSimpleHolder::SetActiveHolder(bool active) {
    ShowAndTell(holderObject, active, onEnableHolder, onDisableHolder);
}

void vSimpleHolder::SetActiveWeapon(bool active) {
    ShowAndTell(weaponObject, active, onEnableWeapon, onDisableWeapon);
}

void vSimpleHolder::Describe(TypeTable<vSimpleHolder>& table) {
    table.Field("holderObject", &vSimpleHolder::holderObject);
    table.Field("weaponObject", &vSimpleHolder::weaponObject);
    table.Field("equipDelay", &vSimpleHolder::equipDelay);
    table.Field("onEnableHolder", &vSimpleHolder::onEnableHolder);
    table.Field("onDisableHolder", &vSimpleHolder::onDisableHolder);
    table.Field("onEnableWeapon", &vSimpleHolder::onEnableWeapon);
    table.Field("onDisableWeapon", &vSimpleHolder::onDisableWeapon);
    table.Operation("EquipWeapon", &vSimpleHolder::EquipWeapon);
    table.Operation("UnequipWeapon", &vSimpleHolder::UnequipWeapon);
    table.Operation("EquipWeaponImmediatly", &vSimpleHolder::EquipWeaponImmediatly);
    table.Operation("UnequipWeaponImmediatly", &vSimpleHolder::UnequipWeaponImmediatly);
}
