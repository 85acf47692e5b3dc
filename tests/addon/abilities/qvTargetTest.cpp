/*
 * Runs a lock-on target, its indicator and the registry through real frames and reads the result
 * off the indicator's widgets. The fixture makes a camera, a registry and a player first; a target
 * made after them gets an indicator under the registry's container. A search followed by an
 * indicator update then makes it the shown one. Damage enters through the health controller, whose
 * events move the two health bars and, on death, take the target out of the registry. A second
 * fixture leaves the registry out.
 */
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/LockOnRig.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_support::LockOnRig;

namespace {

class qvTargetTest : public testing_support::UiFixture {
protected:
    // Declared before the camera and the registry because members are initialised in declaration
    // order and both of those are made by calls on the rig.
    LockOnRig rig_{GetWorld()};
    Camera& camera_ = rig_.MakeCamera({0.0f, 1.0f, 0.0f}, Vector3::forward);
    qvTargetManager& registry_ = rig_.MakeRegistry();
    GameObject& player_ = GameObject::Create("Player");

    // The player and the visibility switch are set before the first frame, so a target made in a
    // test body meets a registry that is already set up.
    void SetUp() override {
        registry_.SetPlayer(Ref<Transform>(&player_.GetTransform()), {0.0f, 1.0f, 0.0f});
        registry_.SetIndicatorVisible(true);
        Tick();
    }

    // A target ahead, picked and shown, as the lock-on leaves it each frame.
    qvTarget& ShownTarget(const std::string& name, float distance = 10.0f) {
        // The target stands at x 0 on the camera's line of sight. The caller gets a plain
        // reference, good only while the target lives, so a test that kills the target takes a Ref
        // as well.
        qvTarget& target = rig_.MakeTarget(name, {0.0f, 0.0f, distance});
        Tick();
        // The search has to come before the update: it picks the current target, and the update
        // then shows the indicator of what was picked.
        registry_.FindTarget();
        registry_.UpdateIndicators();
        return target;
    }

    // Reads the bar that takes the whole damage at once; the other helper reads the one that
    // follows it in steps.
    static float Health(const qvIndicator& indicator) { return indicator.healthSlider->GetValue(); }
    static float Lagging(const qvIndicator& indicator) { return indicator.subHealthSlider->GetValue(); }
};

TEST_F(qvTargetTest, TakesItsParentsNameAndShowsItsOwnInTheIndicator) {
    qvTarget& first = rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
    qvTarget& second = rig_.MakeTarget("Thug", {3.0f, 0.0f, 10.0f});
    EXPECT_EQ(first.GetGameObject().GetName(), "Thug_QIXTarget");
    // The name is the parent's plus a fixed suffix with no counter, so it cannot serve as a unique
    // key for a target.
    EXPECT_EQ(second.GetGameObject().GetName(), "Thug_QIXTarget") << "two parents of one name: one target name";

    first.SetName("Big Thug");
    const qvIndicator& indicator = LockOnRig::IndicatorOf(first);
    EXPECT_EQ(indicator.onSelectedNameText->text, "Big Thug");
    EXPECT_EQ(indicator.onScreenNameText->text, "Big Thug");
    // Compares addresses rather than names, so a second container of the same name would not pass.
    EXPECT_EQ(&indicator.GetTransform().GetParent()->GetGameObject(), &registry_.indicatorContainer->GetGameObject())
        << "made under the registry's container";
    // Asks for the indicator's own flag, so an inactive container could not make this pass.
    EXPECT_FALSE(indicator.GetGameObject().IsActiveSelf()) << "hidden until the registry shows it";
}

// One input pair, the distance and the lock, with what the selected part must show for it.
struct DistanceCase {
    const char* Name;
    float Distance;
    bool Locked;
    bool TextShown;
    const char* Text;
    // Expected value of both green and blue; red is 1 either way, so 0 gives pure red and 1 gives
    // white.
    float IconGreen;
};

// "###,##0m" from the display distance on; red while locked, white otherwise.
TEST_F(qvTargetTest, TheSelectedIndicatorShowsTheDistanceFromTheDisplayDistanceOn) {
    // 2.9 and 3.0 lie on either side of the threshold and show that the threshold itself counts as
    // shown. 1234.6 rounds up to 1,235, and 1234567 is small enough for a float to hold exactly,
    // so its seven digits can be compared as text.
    const DistanceCase cases[] = {
        {"closer than the display distance", 2.9f, false, false, "", 1.0f},
        {"at the display distance", 3.0f, false, true, "3m", 1.0f},
        {"far, locked", 1234.6f, true, true, "1,235m", 0.0f},
        {"far, not locked", 1234567.0f, false, true, "1,234,567m", 1.0f},
    };
    qvTarget& target = ShownTarget("Thug");
    const qvIndicator& indicator = LockOnRig::IndicatorOf(target);
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Grey and an empty text are values that no shown case expects, so a result left by the
        // case before cannot pass for this one.
        indicator.onSelectedIcon->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
        indicator.onSelectedDistanceText->SetText("");
        // Distance and lock are written by hand and no frame runs before SetDistance, so nothing a
        // frame does can replace them.
        target.distance = c.Distance;
        target.isLocked = c.Locked;

        target.SetDistance(registry_.minDisplayDistance);
        EXPECT_EQ(indicator.onSelectedDistanceText->GetGameObject().IsActiveSelf(), c.TextShown);
        EXPECT_EQ(indicator.onSelectedDistanceText->text, c.Text);
        // The colour is checked only together with the text; closer than the threshold this test
        // leaves it open.
        if (c.TextShown) {
            EXPECT_EQ(indicator.onSelectedIcon->color, Color(1.0f, c.IconGreen, c.IconGreen, 1.0f));
        }
    }
}

struct ScaleCase {
    const char* Name;
    float ScaleDistance;
    float ExpectedScale;
};

// s = 1 + (r - 1) x clamp01(r): full size at both ends of the range, smallest half-way.
TEST_F(qvTargetTest, TheSelectedPartShrinksTowardTheMiddleOfTheRange) {
    // For r = 0.25 the formula gives 1 - 0.75 x 0.25 = 0.8125, for 0.5 it gives 1 - 0.5 x 0.5 =
    // 0.75. At -1 the clamped factor is 0, which cancels the -2 and leaves full size.
    const ScaleCase cases[] = {
        {"one meter away", 0.0f, 1.0f}, {"a quarter of the way", 0.25f, 0.8125f}, {"half-way", 0.5f, 0.75f},
        {"at the maximum", 1.0f, 1.0f}, {"below the range", -1.0f, 1.0f},
    };
    qvTarget& target = ShownTarget("Thug");
    qvIndicator& indicator = LockOnRig::IndicatorOf(target);
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        indicator.SetPosition({100.0f, 200.0f, 5.0f}, c.ScaleDistance, {});
        // The scale is read from the selected part while the position is read from the indicator
        // itself: shrinking the one must not shift the other.
        const Vector3 scale = indicator.onSelectedRect->GetTransform().GetLocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.ExpectedScale);
        EXPECT_FLOAT_EQ(scale.y, c.ExpectedScale);
        EXPECT_EQ(indicator.GetTransform().GetPosition(), Vector3(100.0f, 200.0f, 5.0f));
    }
}

// The health bar drops at once; the second one follows by smoothDamageDelay (2) a frame, then rests 1.5 s, during
// which more damage lowers the health bar only. Searches and placements every frame do not stop it.
TEST_F(qvTargetTest, TheSecondHealthBarLagsBehindTheDamage) {
    qvTarget& target = ShownTarget("Thug");
    const qvIndicator& indicator = LockOnRig::IndicatorOf(target);
    vHealthController& health = LockOnRig::HealthOf(target);
    // Every number below counts down from this 100, so the test stops here if the bar starts
    // elsewhere.
    ASSERT_FLOAT_EQ(Health(indicator), 100.0f);

    health.TakeDamage(DamageRecord(10));
    EXPECT_FLOAT_EQ(Health(indicator), 90.0f);
    EXPECT_FLOAT_EQ(Lagging(indicator), 98.0f) << "the first step comes with the damage";
    // After the first step to 98 four more frames reach 90, the health bar's value. The fifth
    // frame expects 90 again: the lagging bar stops there and does not run past it.
    for (float expected : {96.0f, 94.0f, 92.0f, 90.0f, 90.0f}) {
        registry_.FindTarget();
        registry_.UpdateIndicators();
        Tick();
        EXPECT_FLOAT_EQ(Lagging(indicator), expected);
    }
    // The rest still belongs to the routine, which is why the next damage finds it running and
    // starts no second one.
    EXPECT_TRUE(indicator.IsDamageRoutineRunning()) << "resting";

    health.TakeDamage(DamageRecord(6));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Health(indicator), 84.0f);
    EXPECT_FLOAT_EQ(Lagging(indicator), 90.0f) << "damage during the rest moves the health bar only";

    // Together with the 0.5 s above this makes 1.6 s, enough to outlast the rest.
    RunFor(1.1);
    EXPECT_FALSE(indicator.IsDamageRoutineRunning());
    health.TakeDamage(DamageRecord(4));
    EXPECT_FLOAT_EQ(Health(indicator), 80.0f);
    // The lag resumes from 90, where the bar was left, and not from 84: the 6 points taken during
    // the rest are caught up along with the new 4.
    EXPECT_FLOAT_EQ(Lagging(indicator), 88.0f) << "the next damage starts a new lag";
}

TEST_F(qvTargetTest, ANonEnemyNeverShowsDamage) {
    qvTarget& friendly = rig_.MakeTarget("Friend", {0.0f, 0.0f, 10.0f});
    friendly.ChangeTargetType(qvTarget::TargetType::NoneEnemy);
    // The two counts together show that the changed type reaches the registry and that the target
    // is counted once.
    EXPECT_EQ(registry_.EnemyCount(), 0);
    EXPECT_EQ(registry_.NonEnemyCount(), 1);
    registry_.UpdateIndicators();
    const qvIndicator& indicator = LockOnRig::IndicatorOf(friendly);
    // The indicator must be showing here; otherwise a bar still at 100 could merely mean that it
    // was hidden.
    ASSERT_TRUE(indicator.GetGameObject().IsActiveInHierarchy());

    LockOnRig::HealthOf(friendly).TakeDamage(DamageRecord(30));
    EXPECT_FLOAT_EQ(Health(indicator), 100.0f);
}

// Death deregisters the target and removes its indicator, and the target's object unless it is pooled; a pooled
// target enabled again gets a new indicator and registers again.
TEST_F(qvTargetTest, DeathRemovesTheTargetOrOnlyItsIndicatorWhenPooled) {
    qvTarget& fallen = ShownTarget("Fallen");
    // Refs are taken before the damage because the plain reference is no longer usable once the
    // target is destroyed, whereas a Ref then tests false.
    Ref<qvTarget> fallenRef(&fallen);
    Ref<qvIndicator> fallenIndicator = fallen.indicator;
    // Fetched while the target still exists. The controller outlives it, so its events can be
    // inspected afterwards.
    vHealthController& fallenHealth = LockOnRig::HealthOf(fallen);

    fallenHealth.TakeDamage(DamageRecord(100));
    Tick();
    EXPECT_FALSE(fallenRef) << "the target's object is gone";
    EXPECT_FALSE(fallenIndicator);
    EXPECT_EQ(registry_.EnemyCount(), 0);
    EXPECT_EQ(registry_.currentTarget, nullptr);
    EXPECT_FALSE(fallenHealth.onDead.HasHandlers()) << "a removed target leaves no subscription behind";
    EXPECT_FALSE(fallenHealth.onReceiveDamage.HasHandlers());

    qvTarget& pooled = ShownTarget("Pooled");
    // Set before the damage, since the death is what has to find the flag.
    pooled.useWithPoolingSystem = true;
    Ref<qvIndicator> firstIndicator = pooled.indicator;
    LockOnRig::HealthOf(pooled).TakeDamage(DamageRecord(100));
    Tick();
    EXPECT_TRUE(Ref<qvTarget>(&pooled));
    EXPECT_FALSE(firstIndicator);
    EXPECT_EQ(registry_.EnemyCount(), 0);

    // Plays the part of a pool: the root goes off, the health is restored while it is off, and
    // only then does it come back, so the target is enabled on a living character.
    GameObject& body = pooled.trRoot->GetGameObject();
    body.SetActive(false);
    LockOnRig::HealthOf(pooled).ResetHealth();
    body.SetActive(true);
    EXPECT_TRUE(pooled.indicator);
    EXPECT_NE(pooled.indicator, firstIndicator);
    EXPECT_EQ(registry_.EnemyCount(), 1);
}

// Switching off and on must leave one handler for each event. A second one would make a single hit
// count twice.
TEST_F(qvTargetTest, EnablingAgainDoesNotDoubleTheHealthSubscriptions) {
    qvTarget& target = rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
    target.GetGameObject().SetActive(false);
    target.GetGameObject().SetActive(true);
    const vHealthController& health = LockOnRig::HealthOf(target);
    EXPECT_EQ(health.onDead.GetHandlerCount(), 1u);
    EXPECT_EQ(health.onReceiveDamage.GetHandlerCount(), 1u);

    // Destroys at once, without a frame, so the counts can be read on the next lines. The health
    // controller is not part of the destroyed object.
    Object::DestroyImmediate(Ref<Object>(target.GetGameObject()));
    EXPECT_EQ(health.onDead.GetHandlerCount(), 0u);
    EXPECT_EQ(health.onReceiveDamage.GetHandlerCount(), 0u);
}

// Built on the plain UI fixture because the other fixture creates a registry as one of its
// members.
class qvTargetWithoutRegistryTest : public testing_support::UiFixture {
protected:
    LockOnRig rig_{GetWorld()};
};

// Without a registry a target has nowhere to show and removes itself at the end of its first frame.
TEST_F(qvTargetWithoutRegistryTest, RemovesItselfAfterItsFirstFrame) {
    qvTarget& target = rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
    // The only handle that can still be asked after the target has removed itself.
    Ref<qvTarget> ref(&target);
    EXPECT_FALSE(target.indicator) << "no container to make it under";
    Tick();
    Tick();
    EXPECT_FALSE(ref);
}

}  // namespace
