/*
 * Switches the holder and weapon objects in opposite directions and records the outcome in
 * inEquip. The start-up path calls EquipWeapon, not the immediate form directly.
 */
#include "addon/core/qvSimpleHolder.h"

using namespace engine;

void qvSimpleHolder::Start() {
    if (equipOnStart) {
        EquipWeapon();
    }
}

void qvSimpleHolder::EquipWeaponImmediatly() {
    SetActiveHolder(true);
    SetActiveWeapon(false);
    inEquip = true;
}

void qvSimpleHolder::UnequipWeaponImmediatly() {
    SetActiveHolder(false);
    SetActiveWeapon(true);
    inEquip = false;
}

void qvSimpleHolder::Describe(TypeTable<qvSimpleHolder>& table) {
    table.Base<vSimpleHolder>();
    table.Field("equipOnStart", &qvSimpleHolder::equipOnStart);
}
