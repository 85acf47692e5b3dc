/*
 * Checks the item manager and the parts that follow it: the object in the hand, the shooter
 * manager, the inventory's equip area and a watcher that shows controls while a gun is held. An
 * item enters through AddItem, may be equipped at once, and leaves by being used up or destroyed.
 * Each step must show in the bag, in the hand and in the events. MakeHero builds a fresh hero with
 * an empty bag, and an inventory is added only for the tests that ask for one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/EquipSlot.h"
#include "packages/thirdperson/Inventory.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

class vItemManagerTest : public EngineFixture {
protected:
    vItemManagerTest()
        : gun_(MakeGunTemplate(MakeBulletTemplate(), 300.0f, 12)), list_(MakeItemList(gun_.GetGameObject())) {
        MakeGroundPlane();
    }

    // hero_ is set before AddInventory, which hangs its objects under it. The inventory is added
    // before the first Tick, so the item manager can find it among the children when it starts.
    vItemManager& MakeHero(bool withInventory = false) {
        GameObject& hero = MakeArmedHero(Vector3::zero, list_);
        hero_ = &hero;
        if (withInventory) {
            AddInventory();
        }
        Tick();
        return *hero.GetComponent<vItemManager>();
    }

    // An inventory among the hero's children with one area for the right hand's guns (two slots) and a camera
    // beside it.
    Inventory& AddInventory() {
        // The inventory stays inactive while its area, slots and camera are put together. It is
        // switched on last, so that it wakes with the whole tree in place.
        GameObject& inventory = GameObject::CreateInactive("Inventory");
        inventory.GetTransform().SetParent(&hero_->GetTransform(), false);
        GameObject& area = GameObject::Create("Guns");
        area.GetTransform().SetParent(&inventory.GetTransform(), false);
        EquipArea& guns = area.AddComponent<EquipArea>();
        guns.equipPointName = "RightHand";
        guns.itemTypes = {ItemType::ShooterWeapon};
        // The slots are made in order, so index 0 and index 1 are the valid ones; a test below
        // uses 5 as an index outside the area.
        for (const char* name : {"Slot0", "Slot1"}) {
            GameObject& slot = GameObject::Create(name);
            slot.GetTransform().SetParent(&area.GetTransform(), false);
            slot.AddComponent<EquipSlot>();
        }
        GameObject& camera = GameObject::Create("InventoryCamera");
        camera.GetTransform().SetParent(&hero_->GetTransform(), false);
        camera.AddComponent<Camera>();
        Inventory& bag = inventory.AddComponent<Inventory>();
        inventory.SetActive(true);
        return bag;
    }

    // Members are initialised in the order they are declared. gun_ must stay above list_, because
    // the list is built from the gun's object.
    vShooterWeapon& gun_;
    ItemList& list_;
    GameObject* hero_ = nullptr;
};

TEST_F(vItemManagerTest, AnItemAddedByIdWithAutoEquipGoesIntoTheHandAndToTheShooterManager) {
    vItemManager& items = MakeHero();
    std::vector<int> equipped;
    items.onEquipItem.Subscribe([&equipped](int id) { equipped.push_back(id); });

    items.AddItem(ItemReference(kPistolId, 1, true));

    // Equipping is immediate: the object is in the hand with no frame run since AddItem.
    Ref<GameObject> inHand = items.GetEquippedObject(kPistolId);
    ASSERT_TRUE(inHand.IsValid());
    EXPECT_EQ(inHand.Resolve()->GetTransform().GetParent()->GetGameObject().GetName(), "RightHand");
    EXPECT_TRUE(items.ItemIsEquipped(kPistolId));
    EXPECT_EQ(equipped, std::vector<int>{kPistolId});
    const ShooterManager& shooter = *hero_->GetComponent<ShooterManager>();
    EXPECT_EQ(shooter.rightWeapon, inHand) << "the gun went to the shooter manager's right hand";
    EXPECT_EQ(shooter.GetCurrentWeapon().Resolve(), inHand.Resolve()->GetComponent<vShooterWeapon>());

    items.AddItem(ItemReference(kMedKitId, 1, false));
    EXPECT_FALSE(items.ItemIsEquipped(kMedKitId)) << "without autoEquip an item stays in the bag";
}

TEST_F(vItemManagerTest, DestroyingTheEquippedItemEmptiesTheHandAndTheBag) {
    vItemManager& items = MakeHero();
    items.AddItem(ItemReference(kPistolId, 1, true));
    Ref<GameObject> inHand = items.GetEquippedObject(kPistolId);
    int destroyed = 0;
    items.onDestroyItem.Subscribe([&destroyed](int) { ++destroyed; });

    items.DestroyCurrentEquippedItem();
    // The destruction takes effect in the frame, so the Ref is checked after it.
    Tick();

    EXPECT_EQ(items.GetItem(kPistolId), nullptr);
    EXPECT_FALSE(items.HasEquippedItem());
    EXPECT_FALSE(inHand.IsValid()) << "the object in the hand is destroyed";
    EXPECT_FALSE(hero_->GetComponent<ShooterManager>()->HasWeapon());
    EXPECT_EQ(destroyed, 1);

    items.DestroyCurrentEquippedItem();
    EXPECT_EQ(destroyed, 1) << "with nothing in hand a second call does nothing";
}

TEST_F(vItemManagerTest, AConsumableIsDestroyedAfterUse) {
    vItemManager& items = MakeHero();
    vHealthController& health = *hero_->GetComponent<vHealthController>();
    // 100 - 60 = 40 leaves room for two kits of 25 each: 65 after the first and 90 after the
    // second. Nothing here is cut off at the maximum.
    health.ChangeHealth(-60);
    items.AddItem(ItemReference(kMedKitId, 2, false));
    items.AddItem(ItemReference(kPistolId, 1, false));

    EXPECT_TRUE(items.UseItem(kMedKitId));
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 65.0f);
    EXPECT_EQ(items.GetItemCount(kMedKitId), 1);
    // The last kit takes its entry with it, so GetItem returns null and the next use is refused.
    EXPECT_TRUE(items.UseItem(kMedKitId));
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 90.0f);
    EXPECT_EQ(items.GetItem(kMedKitId), nullptr) << "the last one used is gone";
    EXPECT_FALSE(items.UseItem(kMedKitId));
    EXPECT_FALSE(items.UseItem(kPistolId)) << "a gun is equipped, not used";
    EXPECT_EQ(items.GetItemCount(kPistolId), 1);
}

// One row of the adding test: the orders given in turn, then the total amount and the number of
// separate entries expected for the id, and whether AddItem should warn.
struct AddCase {
    const char* name;
    std::vector<ItemReference> orders;
    int id;
    int expectedCount;
    int expectedEntries;
    bool expectWarning;
};

TEST_F(vItemManagerTest, AddingStacksUpToTheMaximumAndRefusesWhatTheListDoesNotKnow) {
    // The second row adds 2 + 2 kits and ends at 3 with no warning, as a full stack is not an
    // error. Pistols do not stack, so an amount of 2 makes two entries. An unknown id and an
    // amount of 0 add nothing and do warn.
    const AddCase cases[] = {
        {"stackable items share one entry", {{kMedKitId, 1, false}, {kMedKitId, 1, false}}, kMedKitId, 2, 1, false},
        {"a stack stops at its maximum", {{kMedKitId, 2, false}, {kMedKitId, 2, false}}, kMedKitId, 3, 1, false},
        {"single items get an entry each", {{kPistolId, 2, false}}, kPistolId, 2, 2, false},
        {"an unknown id adds nothing", {{99, 1, false}}, 99, 0, 0, true},
        {"no amount adds nothing", {{kMedKitId, 0, false}}, kMedKitId, 0, 0, true},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets its own hero, so the counts start from an empty bag.
        vItemManager& items = MakeHero();
        // Cleared after the hero is built, so that a warning found below comes from this row's
        // orders.
        log().Clear();

        for (const ItemReference& order : c.orders) {
            items.AddItem(order);
        }

        EXPECT_EQ(items.GetItemCount(c.id), c.expectedCount);
        int entries = 0;
        // GetItemCount sums the amounts, so the entries are counted by hand to tell one stack of
        // two from two single items.
        for (const Item& item : items.items) {
            entries += item.id == c.id ? 1 : 0;
        }
        EXPECT_EQ(entries, c.expectedEntries);
        EXPECT_EQ(log().HasWarning("vItemManager.AddItem"), c.expectWarning);
        // The hero is removed and a frame is run, so it is gone before the next one is made in the
        // same place.
        Object::Destroy(Ref<Object>(hero_));
        Tick();
    }
}

TEST_F(vItemManagerTest, AGunPutAwayKeepsTheRoundsLeftInItsClip) {
    vItemManager& items = MakeHero();
    items.AddItem(ItemReference(kPistolId, 1, true));
    items.GetEquippedObject(kPistolId).Resolve()->GetComponent<vShooterWeapon>()->SetAmmo(4);

    items.UnequipItem(kPistolId);
    Tick();
    EXPECT_FALSE(items.ItemIsEquipped(kPistolId));
    EXPECT_EQ(items.GetItemCount(kPistolId), 1) << "unequipped, still carried";
    items.EquipItem(kPistolId);

    // The object is fetched again rather than kept from before, since unequipping may have
    // replaced the one in the hand. The 4 rounds must have been remembered with the item.
    EXPECT_EQ(items.GetEquippedObject(kPistolId).Resolve()->GetComponent<vShooterWeapon>()->GetAmmo(), 4);
}

TEST_F(vItemManagerTest, EquippingFillsTheInventorysAreaAndCallsItsPickUpCallback) {
    vItemManager& items = MakeHero(true);
    Inventory& bag = *hero_->GetComponentInChildren<Inventory>();
    EquipArea& area = *bag.equipAreas.at(0).Resolve();
    std::vector<int> pickedUp;
    // This is a single callback that is assigned, not an event to subscribe to. It receives the
    // slot that was filled.
    area.onPickUpItemCallBack = [&pickedUp](EquipArea&, EquipSlot& slot) { pickedUp.push_back(slot.itemID); };
    ASSERT_EQ(items.inventory.Resolve(), &bag) << "the item manager found the inventory among the children";

    items.AddItem(ItemReference(kPistolId, 1, true));
    EXPECT_EQ(area.GetCurrentEquippedItemID(), kPistolId);
    EXPECT_EQ(pickedUp, std::vector<int>{kPistolId});

    // Destroying the item must also empty its slot in the area, not just the hand.
    items.DestroyCurrentEquippedItem();
    EXPECT_EQ(area.GetCurrentEquippedItemID(), EquipSlot::kEmpty);
    EXPECT_FALSE(area.GetSlot(1)->HasItem());
    // The area has two slots, so index 5 is refused with false and a warning, which the test
    // declares as expected.
    EXPECT_FALSE(area.AddItemToEquipSlot(5, kPistolId));
    ExpectWarning("EquipArea.AddItemToEquipSlot");
}

TEST_F(vItemManagerTest, TheInventoryOpensAndClosesWithItsCamera) {
    MakeHero(true);
    Inventory& bag = *hero_->GetComponentInChildren<Inventory>();
    std::vector<bool> events;
    bag.onOpenCloseInventory.Subscribe([&events](bool open) { events.push_back(open); });
    const Camera* camera = bag.inventoryCamera.Resolve();
    ASSERT_NE(camera, nullptr) << "the camera beside the inventory";
    EXPECT_FALSE(camera->IsEnabled());

    bag.OpenInventory();
    EXPECT_TRUE(camera->IsEnabled());
    // Opening an inventory that is already open must not raise a second event, so the list ends as
    // one true and one false.
    bag.OpenInventory();
    bag.CloseInventory();

    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(events, (std::vector<bool>{true, false})) << "opening an open inventory raises nothing";
}

TEST_F(vItemManagerTest, TheEquippedCheckFollowsTheHands) {
    vItemManager& items = MakeHero();
    GameObject& watcher = GameObject::Create("GunControls");
    vCheckItemIsEquipped& check = watcher.AddComponent<vCheckItemIsEquipped>();
    check.itemManager = Ref<vItemManager>(&items);
    GameObject& shootButton = GameObject::Create("ShootButton");
    check.showWhileEquipped.emplace_back(&shootButton);
    int shown = 0;
    int hidden = 0;
    check.onEquip.AddListener([&shown] { ++shown; });
    check.onUnequip.AddListener([&hidden] { ++hidden; });
    // The first frame hides the button because the hand is empty. The final count of one onUnequip
    // shows that this first hiding raises no event.
    Tick();
    EXPECT_FALSE(shootButton.IsActiveSelf()) << "hidden from the start with nothing in hand";

    items.AddItem(ItemReference(kPistolId, 1, true));
    // The watcher follows the hand over frames, so the checks wait for two of them. The second
    // must not raise onEquip again.
    Tick();
    Tick();
    EXPECT_TRUE(check.isEquipped);
    EXPECT_TRUE(shootButton.IsActiveSelf());
    items.DestroyCurrentEquippedItem();
    Tick();

    EXPECT_FALSE(check.isEquipped);
    EXPECT_FALSE(shootButton.IsActiveSelf());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
