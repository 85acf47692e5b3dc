/*
 * Runs a flock that fills a box with copies of a fish template and checks how the fish swim, turn
 * back, take damage and die. The flock and its fish meet in a static list and a static target
 * position, which outlive a single test and are therefore reset around each one. Templates are
 * built inactive, the flock is configured next, and the first frame then spawns the fish.
 */
#include "addon/abilities/qvSimpleDemoFish.h"
#include "addon/abilities/qvSimpleDemoFlock.h"
#include "addon/core/QIXMath.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "packages/thirdperson/DamageRecord.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvSimpleDemoFlockTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        qvSimpleDemoFlock::fishList.clear();
        qvSimpleDemoFlock::targetPosition = Vector3::zero;
    }
    void TearDown() override {
        // Emptied before the base class tears the engine down, so that no reference to a fish is
        // carried into the next test.
        qvSimpleDemoFlock::fishList.clear();
        EngineFixture::TearDown();
    }

    // An inactive fish template, with an optional reward template to leave behind.
    GameObject& MakeFishTemplate(GameObject* reward) {
        // Being inactive, the template itself doesn't swim or count as a fish.
        GameObject& fish = GameObject::CreateInactive("Fish");
        fish.AddComponent<SphereCollider>().SetRadius(0.2f);
        fish.AddComponent<Animator>().SetController(Assets::Find<AnimatorController>("DemoFish"));
        qvSimpleDemoFish& swimmer = fish.AddComponent<qvSimpleDemoFish>();
        swimmer.maxHealth = 10;
        if (reward != nullptr) {
            // Without a reward the list stays empty, and it doesn't receive a null entry.
            swimmer.deadRewardPrefabList.emplace_back(reward);
        }
        return fish;
    }

    // A flock box of 8 x 4 x 8 m around (0, 5, 0).
    qvSimpleDemoFlock& MakeFlock(GameObject& fishTemplate, int count) {
        GameObject& object = GameObject::Create("Flock");
        object.GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
        // The scale is the size of the box, so it reaches 4 m from the centre along x and z and 2
        // m along y.
        object.GetTransform().SetLocalScale(Vector3(8.0f, 4.0f, 8.0f));
        qvSimpleDemoFlock& flock = object.AddComponent<qvSimpleDemoFlock>();
        // Set after the component is added but before a frame runs, which is early enough because
        // the fish are made in the first frame.
        flock.fishPrefab = &fishTemplate;
        flock.fishCount = count;
        return flock;
    }

    static bool InsideBox(Vector3 p) {
        // Half the scale on either side of (0, 5, 0): x and z from -4 to 4, y from 5 - 2 = 3 to 5
        // + 2 = 7. Points on a face count as inside.
        return p.x >= -4.0f && p.x <= 4.0f && p.y >= 3.0f && p.y <= 7.0f && p.z >= -4.0f && p.z <= 4.0f;
    }
};

TEST_F(qvSimpleDemoFlockTest, TheFlockFillsItsBoxAndTheFishStayAboutIt) {
    MakeFlock(MakeFishTemplate(nullptr), 6);
    Tick();
    ASSERT_EQ(qvSimpleDemoFlock::fishList.size(), 6u);
    for (const Ref<qvSimpleDemoFish>& fish : qvSimpleDemoFlock::fishList) {
        EXPECT_TRUE(InsideBox(fish->GetTransform().GetPosition()));
        EXPECT_TRUE(fish->speed.IsInRange(fish->speed.current));
    }
    RunFor(30.0);
    for (const Ref<qvSimpleDemoFish>& fish : qvSimpleDemoFlock::fishList) {
        Vector3 p = fish->GetTransform().GetPosition();
        // Fish may leave the box before they turn. Its corners are 6 m from the centre, as 16 + 4
        // + 16 = 36, so the limit allows twice that distance.
        EXPECT_LT(Vector3::Distance(p, Vector3(0.0f, 5.0f, 0.0f)), 12.0f) << "turned back toward the flock";
        EXPECT_GT(fish->GetComponent<Animator>()->GetFloat(qvSimpleDemoFish::kInputMagnitude), 0.0f);
    }
}

TEST_F(qvSimpleDemoFlockTest, AFishOutsideTheBoxTurnsBackIntoIt) {
    qvSimpleDemoFlock& flock = MakeFlock(MakeFishTemplate(nullptr), 1);
    Tick();
    qvSimpleDemoFish& fish = *qvSimpleDemoFlock::fishList.front();
    fish.GetTransform().SetPosition(Vector3(10.0f, 5.0f, 0.0f));
    // At x = 10 the fish is 6 m past the face at x = 4, and it looks along +x, away from the box,
    // so it can't return without turning.
    fish.GetTransform().SetRotation(Quaternion::LookRotation(Vector3::right, Vector3::up));
    Tick();
    EXPECT_TRUE(fish.isTurning);
    EXPECT_TRUE(fish.turnSpeed.IsInRange(fish.turnSpeed.current));
    bool cameBack = false;
    // Looks once a second and stops at the first sighting inside, because the fish may swim out
    // again later.
    for (int second = 0; second < 60 && !cameBack; ++second) {
        RunFor(1.0);
        cameBack = InsideBox(fish.GetTransform().GetPosition());
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(flock.fishCount, 1);
}

TEST_F(qvSimpleDemoFlockTest, AHitFishFlinchesAndAKilledOneSinksAndLeavesItsReward) {
    GameObject& reward = GameObject::CreateInactive("Pearl");
    reward.SetTag("Reward");
    MakeFlock(MakeFishTemplate(&reward), 2);
    Tick();
    Ref<qvSimpleDemoFish> fish = qvSimpleDemoFlock::fishList.front();
    DamageRecord scratch;
    // 4 of the 10 health points leave 6, so the fish flinches and lives; the 20 below exceed what
    // is left.
    scratch.damageValue = 4;
    fish->TakeDamage(scratch);
    EXPECT_TRUE(fish->GetComponent<Animator>()->GetBool(qvSimpleDemoFish::kGetHit));

    DamageRecord kill;
    kill.damageValue = 20;
    fish->TakeDamage(kill);
    RunFrames(2);
    ASSERT_TRUE(fish.IsValid()) << "the body stays, sinking";
    // The template has no rigidbody, so this one was added at death to let the body sink.
    const Rigidbody* body = fish->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GetMass(), 1.0f);
    EXPECT_TRUE(body->GetUseGravity());
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.8f);
    EXPECT_FLOAT_EQ(body->GetAngularDrag(), 0.8f);
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
    EXPECT_EQ(fish->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(qvSimpleDemoFlock::fishList.size(), 1u);
    int dropped = 0;
    for (const GameObject* pearl : GameObject::FindGameObjectsWithTag("Reward")) {
        // The inactive template carries the same tag, so only active objects are counted as
        // dropped rewards.
        if (pearl->IsActiveInHierarchy()) {
            ++dropped;
            EXPECT_LT(Vector3::Distance(pearl->GetTransform().GetPosition(), fish->GetTransform().GetPosition()), 0.5f);
        }
    }
    EXPECT_EQ(dropped, 1);
    float height = fish->GetTransform().GetPosition().y;
    RunFor(0.5);
    EXPECT_LT(fish->GetTransform().GetPosition().y, height) << "sinking";
}

TEST_F(qvSimpleDemoFlockTest, AFlockWithoutAFishTemplateSaysSoAndMakesNothing) {
    // The template is a valid object that lacks the fish component, which is a different case from
    // having no template at all.
    GameObject& notAFish = GameObject::CreateInactive("Rock");
    MakeFlock(notAFish, 3);
    Tick();
    ExpectWarning("has no qvSimpleDemoFish");
    EXPECT_TRUE(qvSimpleDemoFlock::fishList.empty());
}

}  // namespace
