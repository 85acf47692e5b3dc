/*
 * Checks the route of a hit from DamageDelivery to a health controller, either directly or through
 * a limb that scales it. The fixture builds one character with two limbs and records the damage
 * its controller reports. Tests apply a hit to a limb, to the character or to a plain child and
 * compare the health lost, the recorded damage and the return value. A separate test covers
 * matching in TagMask.
 */
#include "addon/core/qvHealthController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/TagMask.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A character with 1000 health and two limbs below it: a head that takes double and a hand that takes half.
class DamageDeliveryTest : public testing_support::EngineFixture {
protected:
    DamageDeliveryTest() {
        GameObject& character = GameObject::Create("Character");
        health_ = &character.AddComponent<qvHealthController>();
        health_->maxHealth = 1000;
        head_ = &MakeLimb("Head", character, 2.0f);
        hand_ = &MakeLimb("Hand", character, 0.5f);
        // The limbs are never given a controller explicitly, so this frame lets them and the
        // controller start up before the first hit.
        Tick();
        health_->onReceiveDamage.Subscribe([this](DamageRecord damage) { received_.push_back(damage); });
    }

    // Adds a child that carries only a receiver. Health stays on the character, so a hit on the
    // limb has to be passed up.
    static GameObject& MakeLimb(const char* name, GameObject& character, float multiplier) {
        GameObject& limb = GameObject::Create(name);
        limb.GetTransform().SetParent(&character.GetTransform());
        limb.AddComponent<LimbDamageReceiver>().damageMultiplier = multiplier;
        return limb;
    }

    // Plain pointers into the scene: once a test destroys the character, health_ must not be used
    // again.
    qvHealthController* health_ = nullptr;
    GameObject* head_ = nullptr;
    GameObject* hand_ = nullptr;
    std::vector<DamageRecord> received_;
};

struct LimbCase {
    const char* name;
    bool useHead;
    int sent;
    int expectedLoss;
};

// 40 × 2 = 80 and 40 × 0.5 = 20 are exact; 15 × 0.5 = 7.5 is cut to 7, which tells truncation from
// rounding up.
const LimbCase kLimbCases[] = {
    {"head doubles", true, 40, 80},
    {"hand halves", false, 40, 20},
    {"hand truncates an odd half", false, 15, 7},
};

TEST_F(DamageDeliveryTest, DamageReachesTheHealthControllerThroughALimbReceiver) {
    for (const LimbCase& c : kLimbCases) {
        SCOPED_TRACE(c.name);
        // Each row starts from 1000 health and an empty record, so its loss can be checked on its
        // own.
        health_->ResetHealth();
        received_.clear();
        GameObject& limb = c.useHead ? *head_ : *hand_;
        std::vector<DamageRecord> limbHits;
        limb.GetComponent<LimbDamageReceiver>()->onReceiveDamage.Subscribe(
            [&](DamageRecord hit) { limbHits.push_back(hit); });
        DamageRecord damage(c.sent);
        damage.damageType = "punch";

        EXPECT_TRUE(DamageDelivery::ApplyDamage(limb, damage));

        EXPECT_FLOAT_EQ(health_->currentHealth, 1000.0f - static_cast<float>(c.expectedLoss));
        ASSERT_EQ(received_.size(), 1u);
        EXPECT_EQ(received_[0].damageValue, c.expectedLoss);
        EXPECT_EQ(received_[0].damageType, "punch");
        ASSERT_EQ(limbHits.size(), 1u);
        EXPECT_EQ(limbHits[0].receiver.Resolve(), &limb.GetTransform()) << "the limb tells which limb was hit";
        // The handler refers to limbHits, which ends with this iteration, and the hand is used by
        // two rows, so it has to be removed before the next one.
        limb.GetComponent<LimbDamageReceiver>()->onReceiveDamage.Clear();
    }
}

TEST_F(DamageDeliveryTest, AHealthControllerReceivesDirectlyAndAnObjectWithNeitherTakesNothing) {
    EXPECT_TRUE(DamageDelivery::ApplyDamage(health_->GetGameObject(), DamageRecord(100)));
    // No multiplier applies to a direct hit: the full 100 is lost.
    EXPECT_FLOAT_EQ(health_->currentHealth, 900.0f);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].receiver.Resolve(), &health_->GetTransform());

    // A plain child without a receiver does not pass hits up to its parent's health.
    GameObject& prop = GameObject::Create("Prop");
    prop.GetTransform().SetParent(&health_->GetTransform());
    EXPECT_FALSE(DamageDelivery::CanReceiveDamage(prop));
    EXPECT_FALSE(DamageDelivery::ApplyDamage(prop, DamageRecord(100)));
    EXPECT_FLOAT_EQ(health_->currentHealth, 900.0f);
}

TEST_F(DamageDeliveryTest, ALimbWhoseCharacterIsGoneDropsTheHitWithAWarning) {
    // Detached first, so that the head survives the destruction of the character it belonged to.
    head_->GetTransform().SetParent(nullptr);
    Object::Destroy(Ref<Object>(&health_->GetGameObject()));
    Tick();
    ASSERT_FALSE(head_->GetComponent<LimbDamageReceiver>()->healthController.IsValid());

    // True although no health is lost: the limb's receiver accepted the hit and the warning
    // reports that it went no further.
    EXPECT_TRUE(DamageDelivery::ApplyDamage(*head_, DamageRecord(10)));
    ExpectWarning("has no health controller");
}

TEST(TagMaskTest, ContainsOnlyTheTagsListed) {
    TagMask mask{{"Enemy", "TrafficCar"}};
    EXPECT_TRUE(mask.Contains("Enemy"));
    EXPECT_TRUE(mask.Contains("TrafficCar"));
    EXPECT_FALSE(mask.Contains("Player"));
    // An empty tag matches nothing unless it is listed.
    EXPECT_FALSE(mask.Contains(""));
    EXPECT_TRUE(TagMask{}.IsEmpty());
}

}  // namespace
