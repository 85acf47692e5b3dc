#pragma once

#include "engine/core/RecordCodec.h"

// An order for items by id: how many, and whether the first goes straight into the hand. Start items, pick-ups
// and the hub's gun choice hand these to an item manager. A plain value.
struct ItemReference {
    int id = 0;
    int amount = 1;
    bool autoEquip = false;

    ItemReference() = default;
    ItemReference(int itemId, int itemAmount, bool equip) : id(itemId), amount(itemAmount), autoEquip(equip) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("id", self.id);
        fn("amount", self.amount);
        fn("autoEquip", self.autoEquip);
    }
};

template <>
struct engine::FieldCodec<ItemReference> {
    static bool Read(const Value& data, ItemReference& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an item reference object");
    }
    static Value Write(const ItemReference& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
