/*
 * Stores one item id; adding overwrites the old one without testing isValid, which EquipArea
 * checks first.
 */
#include "packages/thirdperson/EquipSlot.h"

using namespace engine;

void EquipSlot::AddItem(int id) {
    itemID = id;
}

void EquipSlot::RemoveItem() {
    itemID = kEmpty;
}

void EquipSlot::Describe(TypeTable<EquipSlot>& table) {
    table.Field("itemID", &EquipSlot::itemID);
    table.Field("isValid", &EquipSlot::isValid);
}
