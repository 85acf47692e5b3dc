#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// One place of an equip area that holds an item by id, shown as a cell of the inventory screen. Lives on the
// cell's object under its equip area, which fills and empties it.
class EquipSlot final : public engine::Behaviour {
public:
    static constexpr int kEmpty = -1;

    int itemID = kEmpty;
    bool isValid = true;  // false: the slot takes no items

    void AddItem(int id);
    void RemoveItem();
    [[nodiscard]] bool HasItem() const { return itemID != kEmpty; }

    static void Describe(engine::TypeTable<EquipSlot>& table);
};
