#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/Item.h"
#include "packages/thirdperson/ItemReference.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Inventory;
class ItemList;

// A place on the character where an equipped item's object is held (a hand bone), by name.
struct EquipPoint {
    std::string equipPointName;
    engine::Ref<engine::Transform> handler;  // the equipped object becomes its child

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("equipPointName", self.equipPointName);
        fn("handler", self.handler);
    }
};

template <>
struct engine::FieldCodec<EquipPoint> {
    static bool Read(const Value& data, EquipPoint& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "an equip point object");
    }
    static Value Write(const EquipPoint& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};

// What the character carries and holds: items added by id from the scene's item list (stacked, or one entry each),
// used up, destroyed, and equipped into the hands, where a gun goes to the shooter manager. Keeps the inventory's
// equip areas in step and counts the spare rounds that guns reload from. Lives on the character's root object.
class vItemManager : public engine::Behaviour {
public:
    engine::Ref<ItemList> itemListData;
    std::vector<ItemReference> startItems;  // added at start
    std::vector<Item> items;                // carried now, each with its amount
    std::vector<EquipPoint> equipPoints;
    engine::Ref<Inventory> inventory;  // found among the children at start when unset

    // Item ids.
    engine::Event<int> onAddItem;
    engine::Event<int> onUseItem;
    engine::Event<int> onDestroyItem;
    engine::Event<int> onEquipItem;
    engine::Event<int> onUnequipItem;

    // Adds the items of the order; with autoEquip the item goes into its hand at once. An id the item list does not
    // know is refused with a warning. A stack never grows past its maxStack.
    void AddItem(ItemReference reference);
    // One item of `id`, kept in the bag (bound to buttons and pick-ups by name).
    void AddItemByID(int id);
    // Uses one item of `id`: a consumable gives its "Health" to the character's health and is used up, gone from
    // the bag with its last one. False when the character carries none or the item is not for using.
    bool UseItem(int id);
    // Takes `amount` of the item out of the bag, unequipping it when none is left.
    void DestroyItem(int id, int amount);
    // Puts the carried item into its equip point, replacing what was held there.
    void EquipItem(int id);
    void UnequipItem(int id);
    // Destroys every item held in an equip point, with the object in the hand.
    void DestroyCurrentEquippedItem();

    // The carried item with this id; nullptr when none. Valid until the bag changes; do not store.
    [[nodiscard]] const Item* GetItem(int id) const;
    [[nodiscard]] int GetItemCount(int id) const;
    [[nodiscard]] bool ItemIsEquipped(int id) const;
    [[nodiscard]] bool HasEquippedItem() const;
    // The object in the hand for item `id`; empty when it is not equipped.
    [[nodiscard]] engine::Ref<engine::GameObject> GetEquippedObject(int id) const;
    // Spare rounds: the carried amount of the ammunition item `ammoId`.
    [[nodiscard]] int GetAmmoCount(int ammoId) const;
    // Takes up to `count` spare rounds of `ammoId`; returns how many were taken.
    int UseAmmo(int ammoId, int count);

    static void Describe(engine::TypeTable<vItemManager>& table);

protected:
    void Start() override;

private:
    struct HeldItem {
        std::string equipPointName;
        int itemID = 0;
        engine::Ref<engine::GameObject> object;
    };

    [[nodiscard]] Item* FindCarried(int id);
    [[nodiscard]] const EquipPoint* FindEquipPoint(const std::string& name) const;
    void AddToBag(const Item& definition, int amount);
    void HoldObject(const Item& item, const EquipPoint& point);
    void ReleaseHeld(std::size_t index);
    void UpdateEquipArea(const Item& item, bool equipped);
    // Weapons in hand go to the shooter manager; leaving the hand takes them away.
    void HandToShooterManager(engine::GameObject& object);
    void TakeFromShooterManager(const engine::GameObject& object);

    std::vector<HeldItem> held_;
};
