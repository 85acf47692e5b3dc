#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/ItemType.h"

#include <functional>
#include <string>
#include <vector>

class EquipSlot;

// A group of slots on the inventory screen for the items one hand (equip point) can hold; the slot at
// indexOfEquippedItem is the one in the hand. Lives on the area's object under the inventory; the item manager
// fills it as it equips, and the scene or an add-on listens to it.
class EquipArea final : public engine::Behaviour {
public:
    // Called after an item went into a slot, with this area and that slot.
    using PickUpCallback = std::function<void(EquipArea&, EquipSlot&)>;

    std::vector<engine::Ref<EquipSlot>> equipSlots;  // found in the children at start when empty
    std::string equipPointName;                      // the item manager's equip point these items go to
    std::vector<ItemType> itemTypes;                 // kinds it takes; empty takes every kind
    int indexOfEquippedItem = 0;

    PickUpCallback onPickUpItemCallBack;
    engine::Event<int> onEquipItem;    // item id now in the hand
    engine::Event<int> onUnequipItem;  // item id that left the hand

    // Puts the item into the slot at `slotIndex` and calls the pick-up callback. False (with a warning) for a
    // slot that is not there or takes no items.
    bool AddItemToEquipSlot(int slotIndex, int itemId);
    // Puts the item into the equipped slot and raises onEquipItem.
    bool EquipItem(int itemId);
    // Empties the equipped slot when it holds `itemId` and raises onUnequipItem.
    void UnequipItem(int itemId);
    // Empties every slot that holds `itemId`.
    void RemoveItem(int itemId);
    [[nodiscard]] bool Accepts(ItemType type) const;
    // The item in the equipped slot, or EquipSlot::kEmpty.
    [[nodiscard]] int GetCurrentEquippedItemID() const;
    [[nodiscard]] EquipSlot* GetSlot(int slotIndex) const;

    static void Describe(engine::TypeTable<EquipArea>& table);

protected:
    void Awake() override;
};
