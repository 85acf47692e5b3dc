/*
 * Checks how a hero uses a pick-up trigger. Standing inside the trigger makes it the current
 * action, and the button then runs it: the items go to the item manager and the pick-up is
 * destroyed if it asks for that. With an animation set, the action also holds the controller's
 * customAction until the state has played. The tests place and configure the pick-up before they
 * make the hero, then wait half a second so the trigger can be noticed.
 */
#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "packages/thirdperson/ItemCollection.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/vGenericAction.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

class vGenericActionTest : public EngineFixture {
protected:
    // The hero is left to the tests, because the pick-up has to be in place and set up first.
    vGenericActionTest() : list_(MakeItemList(MakeGunTemplate(MakeBulletTemplate(), 300.0f, 12).GetGameObject())) {
        MakeGroundPlane();
    }
    ~vGenericActionTest() override { CrossPlatformInputManager::SetButtonUp("A"); }

    // A pick-up 2 m wide and tall centred at `position`, holding a pistol that goes straight into the hand.
    ItemCollection& MakePickUp(Vector3 position) {
        GameObject& pickUp = GameObject::Create("GunPickUp");
        // The box is 2 m on each side, so a centre at (0, 1, 0) covers y from 0 to 2 and takes in
        // a hero standing at the origin.
        pickUp.GetTransform().SetPosition(position);
        BoxCollider& trigger = pickUp.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(2.0f, 2.0f, 2.0f));
        trigger.SetIsTrigger(true);
        ItemCollection& collection = pickUp.AddComponent<ItemCollection>();
        // The last argument asks for the item to be equipped at once; without it the pistol would
        // just be carried.
        collection.items.push_back(ItemReference(kPistolId, 1, true));
        collection.destroyAfter = true;
        return collection;
    }

    ItemList& list_;
};

TEST_F(vGenericActionTest, APickUpIsCollectedAtTheButtonAndGoneAfterUse) {
    ItemCollection& pickUp = MakePickUp(Vector3(0.0f, 1.0f, 0.0f));
    // The pick-up is destroyed during the test, so it is watched through a Ref. The plain
    // reference pickUp must not be touched after the button press.
    Ref<GameObject> pickUpObject(&pickUp.GetGameObject());
    int pressed = 0;
    pickUp.OnPressActionInput.AddListener([&pressed] { ++pressed; });
    GameObject& hero = MakeArmedHero(Vector3::zero, list_);
    RunFor(0.5);
    const vGenericAction& actions = *hero.GetComponent<vGenericAction>();
    const vItemManager& items = *hero.GetComponent<vItemManager>();
    ASSERT_EQ(actions.triggerAction.Resolve(), &pickUp) << "standing in it made it the current action";
    EXPECT_EQ(items.GetItemCount(kPistolId), 0) << "nothing happens without the button";

    PressVirtualButton(GetEngine(), "A");

    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(items.ItemIsEquipped(kPistolId)) << "the pistol went straight into the hand";
    EXPECT_FALSE(pickUpObject.IsValid()) << "destroyed after use";
    EXPECT_FALSE(actions.triggerAction.IsValid());
    // The trigger is gone, so a second press finds no action and the count stays at one.
    PressVirtualButton(GetEngine(), "A");
    EXPECT_EQ(items.GetItemCount(kPistolId), 1);
}

TEST_F(vGenericActionTest, TheButtonOutsideEveryTriggerDoesNothing) {
    // This box reaches from z = 9 to z = 11, far from the hero at the origin.
    ItemCollection& pickUp = MakePickUp(Vector3(0.0f, 1.0f, 10.0f));
    GameObject& hero = MakeArmedHero(Vector3::zero, list_);
    RunFor(0.5);

    PressVirtualButton(GetEngine(), "A");

    EXPECT_FALSE(pickUp.IsCollected());
    EXPECT_EQ(hero.GetComponent<vItemManager>()->GetItemCount(kPistolId), 0);
}

TEST_F(vGenericActionTest, AnAnimatedActionIsACustomActionUntilItsStatePlayedThrough) {
    ItemCollection& pickUp = MakePickUp(Vector3(0.0f, 1.0f, 0.0f));
    pickUp.playAnimation = "Clap";
    // Keeping the pick-up alive lets the test read IsCollected from it at the end.
    pickUp.destroyAfter = false;
    int ended = 0;
    pickUp.OnEndAnimation.AddListener([&ended] { ++ended; });
    GameObject& hero = MakeArmedHero(Vector3::zero, list_);
    hero.AddComponent<Animator>().SetController(MakeThirdPersonAnimatorController());
    RunFor(0.5);
    const vGenericAction& actions = *hero.GetComponent<vGenericAction>();
    const qvThirdPersonController& controller = *hero.GetComponent<qvThirdPersonController>();

    PressVirtualButton(GetEngine(), "A");
    EXPECT_TRUE(actions.IsDoingAction());
    EXPECT_TRUE(controller.customAction) << "the animation owns the body";
    // Long enough for the state to play through. The end event must have come exactly once by
    // then, even though frames go on after it.
    RunFor(5.0);

    EXPECT_FALSE(actions.IsDoingAction());
    EXPECT_FALSE(controller.customAction);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(pickUp.IsCollected());
}

}  // namespace
