#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/Item.h"

#include <vector>

// The definitions of every item a scene knows, by id. Lives on a scene object that the item managers and
// pick-ups point at; read only at run time.
class ItemList final : public engine::Behaviour {
public:
    std::vector<Item> items;

    // The definition with this id; nullptr when there is none. Valid while the list is unchanged; do not store.
    [[nodiscard]] const Item* FindItem(int id) const;

    static void Describe(engine::TypeTable<ItemList>& table);
};
