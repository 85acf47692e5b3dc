/*
 * Covers three add-ons to the character: a holder that swaps a sheath for a weapon, a control that
 * keeps an item in a single slot of an equip area, and a ladder action that can move the ladder's
 * hold to the climber. Each fixture builds its objects, lets the first frames run and only then
 * acts. Results are read from the objects' state and from the events raised, and the ladder is
 * worked through a virtual button.
 */
#include "addon/core/qvEquipAreaControl.h"
#include "addon/core/qvLadderAction.h"
#include "addon/core/qvSimpleHolder.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvTriggerLadderAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/EquipSlot.h"
#include "packages/thirdperson/Inventory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

class HoldersAndActionsTest : public EngineFixture {
protected:
    ~HoldersAndActionsTest() override { CrossPlatformInputManager::SetButtonUp("A"); }
};

TEST_F(HoldersAndActionsTest, TheHolderEquipsAtStartShowingTheHolderAndHidingTheWeapon) {
    GameObject& character = GameObject::Create("Character");
    GameObject& sheath = GameObject::Create("Sheath");
    GameObject& sword = GameObject::Create("Sword");
    qvSimpleHolder& holder = character.AddComponent<qvSimpleHolder>();
    holder.holderObject = Ref<GameObject>(&sheath);
    holder.weaponObject = Ref<GameObject>(&sword);
    // Starts hidden, so finding it active later proves that the holder switched it on.
    sheath.SetActive(false);
    std::vector<std::string> events;
    holder.onEnableHolder.AddListener([&events] { events.push_back("holder on"); });
    holder.onDisableWeapon.AddListener([&events] { events.push_back("weapon off"); });
    holder.onDisableHolder.AddListener([&events] { events.push_back("holder off"); });
    holder.onEnableWeapon.AddListener([&events] { events.push_back("weapon on"); });
    // Nothing asks the holder to equip; the frames alone must bring it about.
    Tick();
    Tick();

    EXPECT_TRUE(holder.inEquip) << "equipped on start";
    EXPECT_TRUE(sheath.IsActiveSelf());
    EXPECT_FALSE(sword.IsActiveSelf());
    // The order is part of the check: the holder appears before the weapon goes.
    EXPECT_EQ(events, (std::vector<std::string>{"holder on", "weapon off"}));

    events.clear();
    // With the holder object gone the weapon must still return and both events must still be
    // raised, as listeners may depend on them.
    holder.holderObject = {};
    holder.UnequipWeaponImmediatly();
    EXPECT_FALSE(holder.inEquip);
    EXPECT_TRUE(sword.IsActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"holder off", "weapon on"})) << "no holder object: events only";
}

TEST_F(HoldersAndActionsTest, AHolderToldNotToEquipOnStartStaysAsItIs) {
    GameObject& character = GameObject::Create("Character");
    qvSimpleHolder& holder = character.AddComponent<qvSimpleHolder>();
    holder.equipOnStart = false;
    // Leaves time for an equip on start to happen, so that its absence means something.
    RunFor(0.2);
    EXPECT_FALSE(holder.inEquip);
}

// An inventory with one equip area of three slots and the control over it.
class EquipAreaControlTest : public EngineFixture {
protected:
    // Builds from the inside out: the cells exist before the area, the area before its control,
    // and the control is given its area before the first frame runs.
    EquipAreaControlTest() {
        GameObject& inventory = GameObject::Create("Inventory");
        inventory_ = &inventory.AddComponent<Inventory>();
        GameObject& areaObject = GameObject::Create("RightArea");
        areaObject.GetTransform().SetParent(&inventory.GetTransform(), false);
        for (int i = 0; i < 3; ++i) {
            GameObject& cell = GameObject::Create("Slot" + std::to_string(i));
            cell.GetTransform().SetParent(&areaObject.GetTransform(), false);
            slots_.push_back(&cell.AddComponent<EquipSlot>());
        }
        area_ = &areaObject.AddComponent<EquipArea>();
        control_ = &areaObject.AddComponent<qvEquipAreaControl>();
        control_->area = Ref<EquipArea>(area_);
        Tick();
    }

    // These only refer to components that live on the created objects; once a test destroys the
    // control, its pointer must not be used again.
    Inventory* inventory_ = nullptr;
    EquipArea* area_ = nullptr;
    qvEquipAreaControl* control_ = nullptr;
    std::vector<EquipSlot*> slots_;
};

TEST_F(EquipAreaControlTest, AnItemSitsInOneSlotOfAnAreaAtMost) {
    ASSERT_EQ(area_->equipSlots.size(), 3u);
    ASSERT_TRUE(area_->AddItemToEquipSlot(0, 7));
    ASSERT_TRUE(area_->AddItemToEquipSlot(1, 9));

    // Item 7 already sits in slot 0. Adding it to slot 2 must empty slot 0 within this same call,
    // since no frame runs before the checks.
    ASSERT_TRUE(area_->AddItemToEquipSlot(2, 7));

    EXPECT_FALSE(slots_[0]->HasItem()) << "the pistol left the slot it was in";
    EXPECT_EQ(slots_[1]->itemID, 9) << "another item is not touched";
    EXPECT_EQ(slots_[2]->itemID, 7);
}

TEST_F(EquipAreaControlTest, TheControlListensToTheInventoryAndAGoneControlIsNoLongerCalled) {
    // The single handler is the control's own, so the count of 0 further down means that its
    // subscription is gone and not that it was never made.
    ASSERT_EQ(inventory_->onOpenCloseInventory.GetHandlerCount(), 1u);
    inventory_->OpenInventory();
    // Destroys the component alone and at once; the area object and its slots stay for the checks
    // that follow.
    Object::DestroyImmediate(Ref<Object>(control_));
    EXPECT_EQ(inventory_->onOpenCloseInventory.GetHandlerCount(), 0u);
    ASSERT_TRUE(area_->AddItemToEquipSlot(0, 7));
    // The same item goes into a second slot and the first keeps it: the one-slot rule comes from
    // the control, not from the area.
    ASSERT_TRUE(area_->AddItemToEquipSlot(1, 7));
    EXPECT_TRUE(slots_[0]->HasItem()) << "without the control both slots keep it";
}

// A hero beside a ladder whose trigger reaches 4 m up, its hold 0.5 m above the ground.
class qvLadderActionTest : public EngineFixture {
protected:
    qvLadderActionTest() {
        MakeGroundPlane();
        GameObject& ladderObject = GameObject::Create("Ladder");
        // With the box's size of 4 by 1.2 the reach runs from 0 to 4 in height and from -0.3 to
        // 0.9 in z, so the hero at z 0.1 stands inside it.
        ladderObject.GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.3f));
        BoxCollider& reach = ladderObject.AddComponent<BoxCollider>();
        reach.SetSize(Vector3(1.0f, 4.0f, 1.2f));
        reach.SetIsTrigger(true);
        ladder_ = &ladderObject.AddComponent<qvTriggerLadderAction>();
        GameObject& hold = GameObject::Create("Hold");
        hold.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.6f));
        ladder_->matchTarget = Ref<Transform>(&hold.GetTransform());

        hero_ = &MakeCapsuleCharacter("Hero", Vector3(0.0f, 0.0f, 0.1f));
        hero_->SetTag("Player");
        hero_->AddComponent<qvThirdPersonController>();
        climber_ = &hero_->AddComponent<qvLadderAction>();
        // Activated only after the tag and both components are on, so the trigger meets a complete
        // climber.
        hero_->SetActive(true);
        // Gives the hero time to settle on the ground and the ladder time to become his target.
        RunFor(0.5);
    }

    // Read from the transform at each call, because the action may move the hold.
    [[nodiscard]] float HoldHeight() const { return ladder_->matchTarget->GetPosition().y; }

    qvTriggerLadderAction* ladder_ = nullptr;
    GameObject* hero_ = nullptr;
    qvLadderAction* climber_ = nullptr;
};

TEST_F(qvLadderActionTest, AMovingHoldIsRaisedToTheClimbersHeightAndAStaticOneStays) {
    // Without the ladder as target the button press would do nothing, and the static case would
    // pass for the wrong reason.
    ASSERT_EQ(climber_->targetLadderAction.Resolve(), ladder_);
    PressVirtualButton(GetEngine(), "A");
    ASSERT_TRUE(climber_->IsUsingLadder());
    EXPECT_FLOAT_EQ(HoldHeight(), 0.5f) << "a static hold";

    // Lets go and waits so that the second press starts a new climb from a standstill.
    climber_->ExitLadder(vLadderAction::LadderExit::LetGo);
    RunFor(0.5);
    ladder_->isStaticEnterMatchTarget = false;
    ladder_->enterMatchTargetYOffset = 0.1f;
    // Taken before the press, because climbing moves the hero. With his feet near 0 the hold goes
    // from 0.5 to about 0.1.
    const float feet = hero_->GetTransform().GetPosition().y;
    PressVirtualButton(GetEngine(), "A");
    ASSERT_TRUE(climber_->IsUsingLadder());
    EXPECT_NEAR(HoldHeight(), feet + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(ladder_->matchTarget->GetPosition().z, 0.6f) << "only its height moves";
}

TEST_F(qvLadderActionTest, OnlyFromTheGroundWhenAskedTo) {
    struct Case {
        bool useOnlyOnGrounded;
        bool takesHold;
    };
    // The refused case comes first, so the second pass also begins with the hero off the ladder.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.useOnlyOnGrounded);
        climber_->ExitLadder(vLadderAction::LadderExit::LetGo);
        climber_->useOnlyOnGrounded = c.useOnlyOnGrounded;
        // At 3 m he is off the ground yet still below the 4 m top of the reach, and two frames are
        // too short for him to land.
        hero_->GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.1f));
        Tick();
        Tick();
        PressVirtualButton(GetEngine(), "A");
        EXPECT_EQ(climber_->IsUsingLadder(), c.takesHold) << "falling through the ladder's reach";
    }
}

}  // namespace
