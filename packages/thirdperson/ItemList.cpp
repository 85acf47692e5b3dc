/*
 * Finds item definitions by a linear search from the front, so the first of two equal ids wins.
 */
#include "packages/thirdperson/ItemList.h"

#include <algorithm>

using namespace engine;

const Item* ItemList::FindItem(int id) const {
    auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found != items.end() ? &*found : nullptr;
}

void ItemList::Describe(TypeTable<ItemList>& table) {
    table.Field("items", &ItemList::items);
}
