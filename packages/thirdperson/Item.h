#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "packages/thirdperson/ItemType.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// A named number an item carries: "Health" a consumable gives back, "AmmoCount" rounds a gun comes loaded with.
struct ItemAttribute {
    std::string name;
    int value = 0;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("name", self.name);
        fn("value", self.value);
    }
};

// One kind of item: its id, name and type, how it stacks, what goes in the hand when it is equipped and what
// lies in the world when it is dropped. The item list holds the definitions; a carrier's item manager holds
// copies with the amount it carries. A plain value.
struct Item {
    int id = 0;
    std::string name;
    std::string description;
    ItemType type = ItemType::Consumable;
    bool stackable = true;
    int maxStack = 99;
    int amount = 1;                                  // how many the carrier holds; 1 in the item list
    engine::Ref<engine::GameObject> originalObject;  // template put in the hand when equipped
    engine::Ref<engine::GameObject> dropObject;      // template of its pick-up
    std::string equipPointName;                      // the hand (equip point) that holds it
    std::vector<ItemAttribute> attributes;

    // The attribute's value, or `fallback` when the item has none of that name.
    [[nodiscard]] int GetAttribute(std::string_view attributeName, int fallback = 0) const {
        for (const ItemAttribute& attribute : attributes) {
            if (attribute.name == attributeName) {
                return attribute.value;
            }
        }
        return fallback;
    }

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("id", self.id);
        fn("name", self.name);
        fn("description", self.description);
        fn("type", self.type);
        fn("stackable", self.stackable);
        fn("maxStack", self.maxStack);
        fn("amount", self.amount);
        fn("originalObject", self.originalObject);
        fn("dropObject", self.dropObject);
        fn("equipPointName", self.equipPointName);
        fn("attributes", self.attributes);
    }
};

template <>
struct engine::FieldCodec<ItemAttribute> {
    static bool Read(const Value& data, ItemAttribute& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an item attribute object");
    }
    static Value Write(const ItemAttribute& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};

template <>
struct engine::FieldCodec<Item> {
    static bool Read(const Value& data, Item& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an item object");
    }
    static Value Write(const Item& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
