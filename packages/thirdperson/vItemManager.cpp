/*
 * Carries the character's items as copies of definitions from an item list, and puts equipped ones
 * into the hands as game objects. The items list is the bag and held_ records what is out, tied
 * together by item id. Adding fills the bag before equipping looks there; removing the last of an
 * id also releases its held object. HoldObject and ReleaseHeld are the two ends of being held, and
 * keep the shooter manager and the gun's rounds in step.
 */
#include "packages/thirdperson/vItemManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/Inventory.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vShooterWeapon.h"

#include <algorithm>

using namespace engine;

namespace {

// Health points one use of a consumable gives.
constexpr const char* kHealthAttribute = "Health";
constexpr const char* kAmmoCountAttribute = "AmmoCount";  // rounds in the gun's clip, kept while it is put away

// Overwrites the first attribute of that name or appends a new one, so an item whose definition
// lacks it can still store a value.
void SetAttribute(Item& item, const char* name, int value) {
    for (ItemAttribute& attribute : item.attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    item.attributes.push_back(ItemAttribute{name, value});
}

}  // namespace

void vItemManager::Start() {
    // Must come before the start items, because an auto-equipped one marks its area in the
    // inventory.
    if (!inventory) {
        inventory = GetGameObject().GetComponentInChildren<Inventory>(true);
    }
    for (const ItemReference& reference : startItems) {
        AddItem(reference);
    }
}

void vItemManager::AddItem(ItemReference reference) {
    const ItemList* list = itemListData.Resolve();
    if (list == nullptr) {
        Debug::LogWarning("vItemManager.AddItem: '{}' has no item list; item {} was not added",
                          GetGameObject().GetName(), reference.id);
        return;
    }
    const Item* definition = list->FindItem(reference.id);
    if (definition == nullptr) {
        Debug::LogWarning("vItemManager.AddItem: the item list of '{}' has no item {}", GetGameObject().GetName(),
                          reference.id);
        return;
    }
    if (reference.amount <= 0) {
        Debug::LogWarning("vItemManager.AddItem: amount {} of item {} is not a number of items", reference.amount,
                          reference.id);
        return;
    }

    // The bag is filled first, since EquipItem refuses an item that is not carried.
    AddToBag(*definition, reference.amount);
    onAddItem.Invoke(reference.id);
    if (reference.autoEquip) {
        EquipItem(reference.id);
    }
}

void vItemManager::AddItemByID(int id) {
    AddItem(ItemReference(id, 1, false));
}

// Three of an unstackable item become three entries of amount 1. A stackable one keeps a single
// entry capped at maxStack: 8 carried plus 5 with a maximum of 10 leaves 10. A maximum below 1 is
// treated as 1.
void vItemManager::AddToBag(const Item& definition, int amount) {
    int maxStack = std::max(1, definition.maxStack);
    if (!definition.stackable) {
        for (int i = 0; i < amount; ++i) {
            Item& carried = items.emplace_back(definition);
            carried.amount = 1;
        }
        return;
    }
    if (Item* carried = FindCarried(definition.id)) {
        carried->amount = std::min(carried->amount + amount, maxStack);
        return;
    }
    Item& carried = items.emplace_back(definition);
    carried.amount = std::min(amount, maxStack);
}

bool vItemManager::UseItem(int id) {
    const Item* item = GetItem(id);
    if (item == nullptr || item->type != ItemType::Consumable) {
        return false;
    }
    int health = item->GetAttribute(kHealthAttribute);
    // Without a health component, or with no health to give, the item is still used up.
    if (vHealthController* character = GetGameObject().GetComponent<vHealthController>(); character && health > 0) {
        character->ChangeHealth(health);
    }
    // Raised before the item is taken, so listeners can still look it up in the bag.
    onUseItem.Invoke(id);
    DestroyItem(id, 1);
    return true;
}

// Takes from the entries in bag order until the amount is met: removing 2 of three single entries
// erases the first two and keeps the third. Asking for more than is carried removes what there is.
void vItemManager::DestroyItem(int id, int amount) {
    int left = amount;
    for (auto it = items.begin(); it != items.end() && left > 0;) {
        if (it->id != id) {
            ++it;
            continue;
        }
        int taken = std::min(left, it->amount);
        it->amount -= taken;
        left -= taken;
        it = it->amount <= 0 ? items.erase(it) : it + 1;
    }
    // Nothing was taken: the item is not carried or the amount is 0 or less. No event is raised.
    if (left == amount) {
        return;
    }
    // The last one is gone, so its object must leave the hand as well. ReleaseHeld no longer finds
    // the item and skips its area, which is why the areas are cleared here directly.
    if (GetItem(id) == nullptr) {
        UnequipItem(id);
        if (Inventory* bag = inventory.Resolve()) {
            for (const Ref<EquipArea>& area : bag->equipAreas) {
                if (EquipArea* equipArea = area.Resolve()) {
                    equipArea->RemoveItem(id);
                }
            }
        }
    }
    onDestroyItem.Invoke(id);
}

void vItemManager::EquipItem(int id) {
    const Item* item = GetItem(id);
    if (item == nullptr) {
        Debug::LogWarning("vItemManager.EquipItem: '{}' carries no item {}", GetGameObject().GetName(), id);
        return;
    }
    const EquipPoint* point = FindEquipPoint(item->equipPointName);
    if (point == nullptr) {
        Debug::LogWarning("vItemManager.EquipItem: '{}' has no equip point '{}' for item {}", GetGameObject().GetName(),
                          item->equipPointName, id);
        return;
    }
    // Equipped is judged by id, so a second copy of a held item changes nothing and raises no
    // event.
    if (ItemIsEquipped(id)) {
        return;
    }

    // An equip point holds one item, so the old one goes first. The walk runs backwards because
    // ReleaseHeld erases from held_.
    for (std::size_t i = held_.size(); i-- > 0;) {
        if (held_[i].equipPointName == point->equipPointName) {
            ReleaseHeld(i);
        }
    }
    Item equipped = *GetItem(id);  // the bag may change while the object is made
    HoldObject(equipped, *point);
    UpdateEquipArea(equipped, true);
    onEquipItem.Invoke(id);
}

void vItemManager::UnequipItem(int id) {
    for (std::size_t i = held_.size(); i-- > 0;) {
        if (held_[i].itemID == id) {
            ReleaseHeld(i);
        }
    }
}

// Removes every carried copy of each held id, not just the one in the hand: with three in the bag,
// all three go.
void vItemManager::DestroyCurrentEquippedItem() {
    // The ids are copied out first, because DestroyItem ends up erasing from held_.
    std::vector<int> equipped;
    for (const HeldItem& held : held_) {
        equipped.push_back(held.itemID);
    }
    for (int id : equipped) {
        DestroyItem(id, GetItemCount(id));
    }
}

// The first entry with that id, or null when none is carried. The pointer leads into the bag, so
// do not keep it across a change of items.
const Item* vItemManager::GetItem(int id) const {
    auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found != items.end() ? &*found : nullptr;
}

// Writable twin of GetItem, for changing an amount or attribute in place.
Item* vItemManager::FindCarried(int id) {
    auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found != items.end() ? &*found : nullptr;
}

// Sums over all entries, since unstackable copies each have their own.
int vItemManager::GetItemCount(int id) const {
    int count = 0;
    for (const Item& item : items) {
        if (item.id == id) {
            count += item.amount;
        }
    }
    return count;
}

bool vItemManager::ItemIsEquipped(int id) const {
    return std::any_of(held_.begin(), held_.end(), [id](const HeldItem& held) { return held.itemID == id; });
}

bool vItemManager::HasEquippedItem() const {
    return !held_.empty();
}

// Empty when the id is not held, and also when it is held but its item has no object to show.
Ref<GameObject> vItemManager::GetEquippedObject(int id) const {
    for (const HeldItem& held : held_) {
        if (held.itemID == id) {
            return held.object;
        }
    }
    return {};
}

int vItemManager::GetAmmoCount(int ammoId) const {
    return GetItemCount(ammoId);
}

// Returns the rounds really taken: asking for 30 with 12 carried takes and returns 12, and a
// negative count takes 0.
int vItemManager::UseAmmo(int ammoId, int count) {
    int taken = std::min(std::max(0, count), GetAmmoCount(ammoId));
    if (taken > 0) {
        DestroyItem(ammoId, taken);
    }
    return taken;
}

const EquipPoint* vItemManager::FindEquipPoint(const std::string& name) const {
    auto found = std::find_if(equipPoints.begin(), equipPoints.end(),
                              [&name](const EquipPoint& point) { return point.equipPointName == name; });
    return found != equipPoints.end() ? &*found : nullptr;
}

// An item without an original object is still recorded as held, just with an empty object
// reference.
void vItemManager::HoldObject(const Item& item, const EquipPoint& point) {
    HeldItem held{point.equipPointName, item.id, {}};
    const GameObject* original = item.originalObject.Resolve();
    Transform* hand = point.handler.Resolve();
    if (original != nullptr) {
        GameObject& object = hand != nullptr ? Instantiate(*original, hand) : Instantiate(*original);
        held.object = Ref<GameObject>(&object);
        if (vShooterWeapon* gun = object.GetComponent<vShooterWeapon>()) {
            // Restores the rounds saved by ReleaseHeld; a gun with none saved keeps the count it
            // was made with. Done before the shooter manager receives it.
            gun->SetAmmo(item.GetAttribute(kAmmoCountAttribute, gun->GetAmmo()));
        }
        HandToShooterManager(object);
    }
    held_.push_back(held);
}

// The rounds left in a gun stay with its item, so putting it away and taking it out again keeps them.
void vItemManager::ReleaseHeld(std::size_t index) {
    // Copied and erased first, so everything called below already sees the item as not held.
    HeldItem held = held_[index];
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    if (GameObject* object = held.object.Resolve()) {
        const vShooterWeapon* gun = object->GetComponent<vShooterWeapon>();
        Item* item = FindCarried(held.itemID);
        // The rounds are read while the object still exists: 7 left are stored as 7 and come back
        // in HoldObject. When the item itself has left the bag there is nowhere to store them.
        if (gun != nullptr && item != nullptr) {
            SetAttribute(*item, kAmmoCountAttribute, gun->GetAmmo());
        }
        // The manager lets go before the object is destroyed, so it is not left pointing at it.
        TakeFromShooterManager(*object);
        Object::Destroy(held.object);
    }
    if (const Item* item = GetItem(held.itemID)) {
        UpdateEquipArea(*item, false);
    }
    onUnequipItem.Invoke(held.itemID);
}

// Only marks the item in the inventory; without an inventory or a matching area, equipping works
// all the same.
void vItemManager::UpdateEquipArea(const Item& item, bool equipped) {
    Inventory* bag = inventory.Resolve();
    EquipArea* area = bag != nullptr ? bag->FindEquipArea(item.equipPointName, item.type) : nullptr;
    if (area == nullptr) {
        return;
    }
    if (equipped) {
        area->EquipItem(item.id);
    } else {
        area->UnequipItem(item.id);
    }
}

void vItemManager::HandToShooterManager(GameObject& object) {
    ShooterManager* shooter = GetGameObject().GetComponent<ShooterManager>();
    const vShooterWeapon* gun = object.GetComponent<vShooterWeapon>();
    // Held objects that are not guns are not passed to the shooter manager.
    if (shooter == nullptr || gun == nullptr) {
        return;
    }
    if (gun->isLeftWeapon) {
        shooter->SetLeftWeapon(Ref<GameObject>(&object));
    } else {
        shooter->SetRightWeapon(Ref<GameObject>(&object));
    }
}

// Each hand is cleared only if it holds this very object, so a weapon in the other hand stays.
void vItemManager::TakeFromShooterManager(const GameObject& object) {
    ShooterManager* shooter = GetGameObject().GetComponent<ShooterManager>();
    if (shooter == nullptr) {
        return;
    }
    if (shooter->rightWeapon.Resolve() == &object) {
        shooter->SetRightWeapon({});
    }
    if (shooter->leftWeapon.Resolve() == &object) {
        shooter->SetLeftWeapon({});
    }
}

// The strings are separate from the C++ names, so renaming a member does not change the name it is
// registered under.
void vItemManager::Describe(TypeTable<vItemManager>& table) {
    table.Field("itemListData", &vItemManager::itemListData);
    table.Field("startItems", &vItemManager::startItems);
    table.Field("items", &vItemManager::items);
    table.Field("equipPoints", &vItemManager::equipPoints);
    table.Field("inventory", &vItemManager::inventory);
    table.Operation("AddItemByID", &vItemManager::AddItemByID);
    table.Operation("EquipItem", &vItemManager::EquipItem);
    table.Operation("UnequipItem", &vItemManager::UnequipItem);
    table.Operation("DestroyCurrentEquippedItem", &vItemManager::DestroyCurrentEquippedItem);
}
