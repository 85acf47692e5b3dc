/*
 * Checks a health component on its own: damage, death, revival, delayed recovery and changes of
 * the maximum. MakeHealth returns a component that has already started with full health. The tests
 * then call it directly and run frames only where recovery needs time to pass.
 */
#include "addon/core/qvHealthController.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class vHealthControllerTest : public testing_support::EngineFixture {
protected:
    // The maximum has to be set before the Tick, because the start step fills the health from it.
    qvHealthController& MakeHealth(int maxHealth) {
        GameObject& object = GameObject::Create("Target");
        qvHealthController& health = object.AddComponent<qvHealthController>();
        health.maxHealth = maxHealth;
        Tick();  // start step fills the health
        return health;
    }
};

TEST_F(vHealthControllerTest, DamageToZeroKillsOnceAndLaterHitsAreIgnored) {
    qvHealthController& health = MakeHealth(100);
    std::vector<Ref<GameObject>> deaths;
    std::vector<int> received;
    health.onDead.Subscribe([&](Ref<GameObject> dying) { deaths.push_back(dying); });
    health.onReceiveDamage.Subscribe([&](DamageRecord damage) { received.push_back(damage.damageValue); });

    health.TakeDamage(DamageRecord(60));
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 40.0f);
    EXPECT_FALSE(health.IsDead());

    // The first of these two hits takes 40 down to 0 and not to -20. The second meets a dead
    // target and changes nothing.
    health.TakeDamage(DamageRecord(60));
    health.TakeDamage(DamageRecord(60));

    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 0.0f);
    EXPECT_TRUE(health.IsDead());
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], Ref<GameObject>(&health.GetGameObject()));
    // Two entries for three hits: the one after death is not reported. The killing hit reports its
    // full 60, although only 40 health was left.
    EXPECT_EQ(received, (std::vector<int>{60, 60}));
}

TEST_F(vHealthControllerTest, ResetHealthRevivesAtFullHealth) {
    qvHealthController& health = MakeHealth(80);
    health.TakeDamage(DamageRecord(200));
    ASSERT_TRUE(health.IsDead());

    health.ResetHealth();

    EXPECT_FALSE(health.IsDead());
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 80.0f);
    // 80 - 30 = 50 shows that the revived target takes damage again, which a dead one does not.
    health.TakeDamage(DamageRecord(30));
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 50.0f);
}

TEST_F(vHealthControllerTest, RecoveryWaitsForItsDelayAndStopsAtTheMaximum) {
    qvHealthController& health = MakeHealth(100);
    health.healthRecovery = 10.0f;
    health.healthRecoveryDelay = 1.0f;
    health.TakeDamage(DamageRecord(50));

    RunFor(0.9);
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 50.0f);

    // 2 s have passed since the hit, so 50 + 1 x 10 = 60. The tolerance of 0.5 allows for a few
    // frames of recovery more or less.
    RunFor(1.1);  // 1 s of delay passed, about 1 s of recovery at 10 per second
    EXPECT_NEAR(health.GetCurrentHealth(), 60.0f, 0.5f);

    // Ten more seconds would add 100, so the result shows the cap at 100.
    RunFor(10.0);
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 100.0f);
}

TEST_F(vHealthControllerTest, ChangeMaxHealthReportsTheChangeAndKeepsHealthInside) {
    qvHealthController& health = MakeHealth(100);
    std::vector<float> changes;
    health.onChangeMaxHealth.Subscribe([&](float change) { changes.push_back(change); });

    // The argument is a change, not a new maximum. -30 makes the maximum 70 and pulls the health
    // from 100 down to 70; +50 makes it 120 and leaves the health at 70.
    health.ChangeMaxHealth(-30);
    health.ChangeMaxHealth(50);

    EXPECT_EQ(health.GetMaxHealth(), 120);
    EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 70.0f);
    EXPECT_EQ(changes, (std::vector<float>{-30.0f, 50.0f}));
}

}  // namespace
