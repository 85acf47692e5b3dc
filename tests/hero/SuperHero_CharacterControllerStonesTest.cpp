/*
 * Exercises the hero's stone pick-up, drop and throw, and the power stone punch, by calling the
 * methods directly and then advancing the engine. The fixture builds a scene, gives the hero a
 * stone template and runs one tick before a test touches it. A pick spends a hub charge and saves
 * the new count, while a throw is judged by the velocity left on the stone's body. Objects that
 * die during a test are watched through a Ref, which turns invalid on destruction.
 */
#include "hero/SuperHero_CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/PowerStonePunch.h"
#include "hero/StonePhysics.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PowerTargets.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using testing_support::PowerTargets;

namespace {

constexpr float kPhysicsStep = 0.02f;

// Charges of the scene builder: stone throw 6.
class StonesTest : public testing_support::EngineFixture {
protected:
    // The template is assigned before the tick, so the hero's start step already sees it. Gravity
    // is off so that a throw's vertical speed comes from the push and not from falling. Calling
    // this again replaces scene_, so each case must take a new hero reference.
    SuperHero_CharacterController& StartHero() {
        scene_ = GameplaySceneBuilder::Load();
        GameObject& stone = GameObject::CreateInactive("Stone");
        stone.AddComponent<Rigidbody>().SetUseGravity(false);
        stone.AddComponent<SphereCollider>().SetRadius(0.2f);
        stone.AddComponent<StonePhysics>();
        SuperHero_CharacterController& hero = *scene_.heroes[0].controller;
        hero.stonePrefab = Ref<GameObject>(stone);
        Tick();
        return hero;
    }

    [[nodiscard]] PlayerSkinsHandler& Hub() { return *scene_.hub; }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(StonesTest, PickingPutsAStoneInTheHandAndSpendsACharge) {
    SuperHero_CharacterController& hero = StartHero();

    hero.PickUpStone();

    ASSERT_TRUE(hero.currentStone.IsValid());
    EXPECT_TRUE(hero.isStonePickedUp);
    EXPECT_EQ(hero.currentStone->GetTransform().GetParent(), hero.handTransform.Resolve());
    EXPECT_TRUE(hero.currentStone->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FLOAT_EQ(hero.currentStone->GetComponent<Rigidbody>()->GetMass(), 0.5f);
    // The builder grants 6 charges and one pick takes one: 6 - 1 = 5, in the hub and in the saved
    // value alike.
    EXPECT_EQ(Hub().ThrowStoneCounter, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("ThrowStoneCounter"), 5);
    EXPECT_TRUE(Hub().ThrowStoneButton->IsActiveSelf());
    EXPECT_TRUE(Hub().DragStoneButton->IsActiveSelf());
}

TEST_F(StonesTest, PickingWhileHoldingAStoneDropsItAndSpendsNothing) {
    SuperHero_CharacterController& hero = StartHero();
    hero.PickUpStone();
    // Held separately because the second call clears hero.currentStone, and the test still has to
    // read the body and later see it destroyed.
    Ref<GameObject> stone = hero.currentStone;
    const Transform& hand = *hero.handTransform;
    // Up is the world's axis, while forward and right follow the hand, so the drop's direction
    // turns with the hand.
    const Vector3 drag = hand.GetForward() * 2.0f + Vector3::up * 2.0f + hand.GetRight() * 2.0f;

    hero.PickUpStone();

    EXPECT_FALSE(hero.currentStone.IsValid());
    EXPECT_FALSE(hero.isStonePickedUp);
    EXPECT_EQ(stone->GetComponent<Rigidbody>()->GetVelocity(), drag);
    EXPECT_EQ(Hub().ThrowStoneCounter, 5);
    RunFor(3.1);
    EXPECT_FALSE(stone.IsValid()) << "a dropped stone goes three seconds later";
}

struct StoneThrowCase {
    const char* Name;
    bool AtTarget;
    Vector3 HitPosition;
    float Force;
};

// Force multiplies the raw offset. The camera's forward has length 1, so its case gives 1 * 70 /
// 0.5 = 140 m/s; a target 10 m from the hand gives 10 * 7 / 0.5 = 140 m/s, and one at 20 m twice
// that.
const StoneThrowCase kStoneThrowCases[] = {
    {"at the target", true, Vector3::zero, 7.0f},
    {"along the camera with no aim point", false, Vector3::zero, 70.0f},
    {"at the aim point", false, Vector3(2.0f, 1.0f, 20.0f), 4.0f},
};

TEST_F(StonesTest, AThrowPushesTheStoneByTheUnnormalisedOffsetTimesItsForce) {
    for (const StoneThrowCase& c : kStoneThrowCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero();
        GameObject& target = GameObject::Create("Target");
        target.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 10.0f));
        hero.PickUpStone();
        Ref<GameObject> stone = hero.currentStone;
        hero.currentTarget = c.AtTarget ? Ref<GameObject>(target) : Ref<GameObject>();
        hero.hitPosition = c.HitPosition;
        const Vector3 hand = hero.handTransform->GetPosition();
        const Vector3 offset = c.AtTarget                       ? target.GetTransform().GetPosition() - hand
                               : c.HitPosition == Vector3::zero ? Camera::main()->GetTransform().GetForward()
                                                                : c.HitPosition - hand;

        hero.ThrowStone();
        Tick(kPhysicsStep);

        // The stone's 0.5 kg, less what its drag takes in one step.
        const Vector3 velocity = stone->GetComponent<Rigidbody>()->GetVelocity();
        const Vector3 expected = offset * c.Force / 0.5f;
        // The margin is 2% of the whole vector's length, shared by the three axes, so an axis
        // whose expected speed is zero still gets room. At 140 m/s it is 2.8.
        const float tolerance = 0.02f * expected.magnitude();
        EXPECT_NEAR(velocity.x, expected.x, tolerance);
        EXPECT_NEAR(velocity.y, expected.y, tolerance);
        EXPECT_NEAR(velocity.z, expected.z, tolerance);
        EXPECT_FALSE(hero.isStonePickedUp);
        EXPECT_FALSE(Hub().ThrowStoneButton->IsActiveSelf());
        // The next case's hero stands where this one did.
        for (Ref<GameObject> gone : {Ref<GameObject>(target), stone, scene_.heroes[0].root, scene_.heroes[1].root}) {
            // Immediate destruction clears these objects before the next case loads its scene, so
            // a leftover hero cannot get in the way of the next one.
            Object::DestroyImmediate(Ref<Object>(gone.Resolve()));
        }
    }
}

// Kept as the stone always behaved: both guarded blocks run on the first contact, so an enemy struck first takes
// the damage twice.
TEST_F(StonesTest, AStonesFirstContactWithAnEnemyDamagesItTwice) {
    SuperHero_CharacterController& hero = StartHero();
    Ref<vHealthController> enemy = PowerTargets::MakeEnemy(Vector3(0.0f, 1.5f, 4.0f));
    // Big enough for the stone, which flies the hand-to-target line from 0.7 above the hand.
    enemy->GetComponent<BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 2.0f));
    hero.PickUpStone();
    Ref<GameObject> stone = hero.currentStone;
    hero.currentTarget = Ref<GameObject>(&enemy->GetGameObject());

    hero.ThrowStone();
    // Stops at the first tick that changes the health, so both hits must land in that same tick to
    // be seen; damage arriving a tick later would miss the check. The cap of 100 steps of 0.02 s
    // ends the wait after 2 s if the stone misses.
    for (int step = 0; step < 100 && enemy->GetCurrentHealth() == PowerTargets::kEnemyHealth; ++step) {
        Tick(kPhysicsStep);
    }

    EXPECT_EQ(enemy->GetCurrentHealth(), 600) << "both blocks ran on the one contact";
    RunFor(3.1);
    EXPECT_FALSE(stone.IsValid()) << "gone three seconds after its first contact";
}

TEST_F(StonesTest, ThePowerStoneLandsOnItsTargetAndLeavesAStoneWhereTheCarStood) {
    StartHero();
    GameObject& hero = *scene_.heroes[0].root;
    PowerStonePunch& power = hero.AddComponent<PowerStonePunch>();
    GameObject& falling = GameObject::CreateInactive("FallingStone");
    GameObject& left = GameObject::CreateInactive("LeftStone");
    power.fallingStonePrefab = Ref<GameObject>(falling);
    power.leftStonePrefab = Ref<GameObject>(left);
    GameObject& car = GameObject::Create("ParkedCar");
    car.SetTag("Vehicle");
    car.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 10.0f));
    car.AddComponent<BoxCollider>();
    // The car is destroyed during the test, so it is followed through this Ref; the plain
    // reference would dangle.
    Ref<GameObject> struck(car);
    Tick();

    power.ExecutePunch(struck);
    RunFor(1.05);
    EXPECT_EQ(PowerTargets::CountActiveNamed("FallingStone(Clone)"), 1);
    RunFor(5.0);

    EXPECT_EQ(PowerTargets::CountActiveNamed("FallingStone(Clone)"), 0) << "it lands rather than falling for ever";
    EXPECT_FALSE(struck.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("LeftStone(Clone)"), 1);
}

}  // namespace
