/*
 * Keeps an ordered list of slots and moves item ids in and out of them. Lookups by index go
 * through GetSlot, which turns a bad index into null, so callers have a single check to make.
 * EquipItem and UnequipItem work on the slot at indexOfEquippedItem and raise their events, while
 * RemoveItem sweeps the whole list and raises none.
 */
#include "packages/thirdperson/EquipArea.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/EquipSlot.h"

#include <algorithm>

using namespace engine;

// Slots are gathered in the creation step, so an item manager starting with its items finds them.
void EquipArea::Awake() {
    // A list that is already filled is kept as it is, and its order decides which slot each index
    // means.
    if (!equipSlots.empty()) {
        return;
    }
    for (EquipSlot* slot : GetGameObject().GetComponentsInChildren<EquipSlot>(true)) {
        equipSlots.emplace_back(slot);
    }
}

bool EquipArea::AddItemToEquipSlot(int slotIndex, int itemId) {
    EquipSlot* slot = GetSlot(slotIndex);
    if (slot == nullptr || !slot->isValid) {
        Debug::LogWarning("EquipArea.AddItemToEquipSlot: '{}' has no slot {} that takes items",
                          GetGameObject().GetName(), slotIndex);
        return false;
    }
    slot->AddItem(itemId);
    // The slot holds the item by now, so the callback can read it. Calling an unset std::function
    // would throw, hence the test.
    if (onPickUpItemCallBack) {
        onPickUpItemCallBack(*this, *slot);
    }
    return true;
}

bool EquipArea::EquipItem(int itemId) {
    if (!AddItemToEquipSlot(indexOfEquippedItem, itemId)) {
        return false;
    }
    // Raised after the pick-up callback, and only when the slot took the item.
    onEquipItem.Invoke(itemId);
    return true;
}

void EquipArea::UnequipItem(int itemId) {
    EquipSlot* slot = GetSlot(indexOfEquippedItem);
    if (slot == nullptr || slot->itemID != itemId) {
        return;
    }
    slot->RemoveItem();
    onUnequipItem.Invoke(itemId);
}

void EquipArea::RemoveItem(int itemId) {
    for (const Ref<EquipSlot>& entry : equipSlots) {
        EquipSlot* slot = entry.Resolve();
        // The loop goes on after a match, because the same id can sit in several slots.
        if (slot != nullptr && slot->itemID == itemId) {
            slot->RemoveItem();
        }
    }
}

bool EquipArea::Accepts(ItemType type) const {
    return itemTypes.empty() || std::find(itemTypes.begin(), itemTypes.end(), type) != itemTypes.end();
}

int EquipArea::GetCurrentEquippedItemID() const {
    const EquipSlot* slot = GetSlot(indexOfEquippedItem);
    return slot != nullptr ? slot->itemID : EquipSlot::kEmpty;
}

EquipSlot* EquipArea::GetSlot(int slotIndex) const {
    // With three slots, 0 to 2 pass, while -1 and 3 give null.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= equipSlots.size()) {
        return nullptr;
    }
    return equipSlots[static_cast<std::size_t>(slotIndex)].Resolve();
}

void EquipArea::Describe(TypeTable<EquipArea>& table) {
    table.Field("equipSlots", &EquipArea::equipSlots);
    table.Field("equipPointName", &EquipArea::equipPointName);
    table.Field("itemTypes", &EquipArea::itemTypes);
    table.Field("indexOfEquippedItem", &EquipArea::indexOfEquippedItem);
}
