// The bull and gorilla body: the gorilla's attack table, the yell and the run at a stick deflection of exactly
// 0.5, and the bull ramming a traffic car into its dummy.
#include "world/BuffaloController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PowerTargets.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using testing_support::PowerTargets;

namespace {

class CreatureBodiesTest : public testing_support::EngineFixture {
protected:
    // The axis is set through a static call and would outlast the test; a stick left at 0.6 would
    // set the next body running.
    ~CreatureBodiesTest() override { CrossPlatformInputManager::SetAxis("Vertical", 0.0f); }

    // A body with its model and animator; the gorilla's hand and foot bones are found by name under the model.
    BuffaloController& MakeBody(bool gorilla) {
        GameObject& root = GameObject::Create(gorilla ? "Gorilla" : "Bull");
        GameObject& model = GameObject::Create("Model");
        model.GetTransform().SetParent(&root.GetTransform(), false);
        Animator& animator = model.AddComponent<Animator>();
        animator.SetController(Assets::Find<AnimatorController>(gorilla ? "GorillaAnimator" : "BullAnimator"));
        // The bones must exist before the first tick, because the body looks them up when it
        // starts.
        for (const char* bone : {"RightHand", "RightFoot", "Head"}) {
            GameObject::Create(bone).GetTransform().SetParent(&model.GetTransform(), false);
        }
        BuffaloController& body = root.AddComponent<BuffaloController>();
        body.Buffalo = Ref<GameObject>(model);
        body.BuffaloAnimator = Ref<Animator>(animator);
        body.GorillaBool = gorilla;
        body.BuffaloBool = !gorilla;
        // Looked up by name across the scene, so this is sure to be the new body's head only while
        // no other body is alive.
        body.headTransform = Ref<Transform>(GameObject::Find("Head")->GetTransform());
        return body;
    }

    // A volume that was never made counts as closed; the validity test comes first so that an
    // empty reference is not followed.
    [[nodiscard]] static bool BoxOn(const Ref<GameObject>& volume) {
        return volume.IsValid() && volume->GetComponent<BoxCollider>()->IsEnabled();
    }
};

TEST_F(CreatureBodiesTest, EachGorillaAttackOpensTheVolumeOfItsIndexAndLaterOnesOpenNone) {
    BuffaloController& gorilla = MakeBody(true);
    // Seven entries, two more than the five indices that have a volume. Entries 5 and 6 reuse the
    // names of 0 and 1, which shows that the volume follows the index and not the animation.
    gorilla.attackAnimations = {"Jab", "Hook", "Uppercut", "Kick", "Slam", "Jab", "Hook"};
    Tick();
    // MakeBody sets neither volume; they come from the start step in the tick above. The assertion
    // ends the test here, because the loop dereferences both.
    ASSERT_TRUE(gorilla.RightHandCollider.IsValid() && gorilla.RightFootCollider.IsValid());
    std::set<int> seen;
    // The index is drawn at random, so the loop runs until all seven were seen or 60 attacks are
    // spent. With even, independent draws, the chance of missing some entry is about 7 * (6/7)^60,
    // or less than one in a thousand.
    for (int attack = 0; attack < 60 && seen.size() < 7; ++attack) {
        // Closes both boxes first, so one found open below was opened by this attack and not by an
        // earlier one.
        for (const Ref<GameObject>& volume : {gorilla.RightHandCollider, gorilla.RightFootCollider}) {
            volume->GetComponent<BoxCollider>()->SetEnabled(false);
        }
        gorilla.StartAttack();
        Tick();
        const int index = gorilla.randomIndex;
        SCOPED_TRACE(index);
        seen.insert(index);
        // Indices 0, 1, 2 and 4 open the hand and 3 opens the foot; 5 and 6 satisfy neither
        // condition, so both boxes must stay closed.
        EXPECT_EQ(BoxOn(gorilla.RightHandCollider), index <= 2 || index == 4);
        EXPECT_EQ(BoxOn(gorilla.RightFootCollider), index == 3);
        EXPECT_TRUE(gorilla.BuffaloAnimator->GetCurrentAnimatorStateInfo(0).IsName(
            gorilla.attackAnimations[static_cast<std::size_t>(index)]));
    }
    EXPECT_EQ(seen.size(), 7u) << "every entry of the list gets drawn" << log().Dump();
    log().Clear();  // the hit windows end with no hub to report to
}

struct DeflectionCase {
    const char* Name;
    float Stick;
    bool Running;
    bool Yells;
    const char* Attack;
};

// The last two rows pin the comparison as strict: 0.5 does not run, 0.6 does.
const DeflectionCase kDeflectionCases[] = {
    {"standing", 0.0f, false, true, "IdleAttack"},
    {"exactly 0.5 is still a slow walk", 0.5f, false, true, "IdleAttack"},
    {"above 0.5 runs", 0.6f, true, false, "RunAttack"},
};

TEST_F(CreatureBodiesTest, AStickOfExactlyHalfIsNoRunSoTheBullYellsAndAttacksStanding) {
    for (const DeflectionCase& c : kDeflectionCases) {
        SCOPED_TRACE(c.Name);
        BuffaloController& bull = MakeBody(false);
        CrossPlatformInputManager::SetAxis("Vertical", c.Stick);
        // The two runs add up to 2.7 s and stop on either side of the 2.5 s mark, with 0.1 s to
        // spare before it and 0.2 s after.
        RunFor(2.4);
        EXPECT_EQ(bull.isRunning, c.Running);
        EXPECT_FALSE(bull.BuffaloAnimator->GetCurrentAnimatorStateInfo(0).IsName("Yell")) << "not before 2.5 s";
        RunFor(0.3);
        EXPECT_EQ(bull.BuffaloAnimator->GetCurrentAnimatorStateInfo(0).IsName("Yell"), c.Yells);
        if (c.Yells) {
            EXPECT_FLOAT_EQ(bull.idleTimer, 0.0f) << "the timer rests while the yell plays";
        }

        // The stick is still deflected, so the running bull must pick its running attack, while
        // the other two break off their yell within a frame.
        bull.StartAttack();
        Tick();
        EXPECT_TRUE(bull.BuffaloAnimator->GetCurrentAnimatorStateInfo(0).IsName(c.Attack));
        EXPECT_TRUE(BoxOn(bull.HeadCollider));
        // Removes this bull and the head under it before the next round, which finds its own head
        // by name.
        Object::Destroy(Ref<Object>(&bull.GetGameObject()));
        Tick();
    }
    log().Clear();
}

TEST_F(CreatureBodiesTest, TheBullRamsATrafficCarIntoItsDummyWhichFliesAwayAndBlowsUp) {
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(3.0f, 1.0f, 0.0f));
    GameObject& side = GameObject::Create("CarBody");
    side.GetTransform().SetParent(&car.car->GetTransform(), false);
    // The car's box spans x from 2.5 to 3.5, and the horns, 2 m wide around x = 1.5, reach from
    // 0.5 to 2.5, so the two meet at the car's near face.
    side.AddComponent<BoxCollider>().SetSize(Vector3(1.0f, 1.0f, 1.0f));
    BuffaloController& bull = MakeBody(false);
    bull.GetTransform().SetPosition(Vector3(1.5f, 1.0f, 0.0f));
    // A kinematic body is not moved by contacts, and the horns are a trigger that reports overlaps
    // without pushing, so the bull holds its place.
    bull.GetGameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    BoxCollider& horns = bull.GetGameObject().AddComponent<BoxCollider>();
    horns.SetIsTrigger(true);
    horns.SetSize(Vector3(2.0f, 2.0f, 2.0f));

    RunFrames(3);

    // An assertion, because the held vehicle is dereferenced right after.
    ASSERT_EQ(bull.heldVehicles.size(), 1u) << log().Dump();
    EXPECT_FALSE(car.car.IsValid()) << "the traffic car left traffic";
    // Usable only while the dummy exists, so its speed is read before the longer run that ends
    // with the dummy gone.
    const Rigidbody* copy = bull.heldVehicle->GetComponent<Rigidbody>();
    RunFrames(2);
    // The bull is at x = 1.5 and the car at x = 3, so away from the bull is +x. The unrotated bull
    // faces +z, and a push along its facing would leave x almost unchanged.
    EXPECT_GT(copy->GetVelocity().x, 1000.0f) << "pushed away from the bull, not along its facing";
    RunFor(1.1);
    EXPECT_TRUE(bull.heldVehicles.empty());
    EXPECT_FALSE(bull.heldVehicle.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1);
    log().Clear();
}

}  // namespace
