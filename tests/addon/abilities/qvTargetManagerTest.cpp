/*
 * Checks how a lock-on registry filters, ranks, locks and marks targets, using a player and camera
 * placed so that each angle and distance can be worked out by hand. Tests put targets at a bearing
 * and distance and call FindTarget, which fills the lists and picks the current target.
 * ChangeLockOnTarget and UpdateIndicators then work from that choice. One registry lasts for a
 * whole test, so loops destroy their targets after each case and set again the options a case may
 * have changed.
 */
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/core/QIXEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LockOnRig.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::LockOnRig;

namespace {

using Direction = qvTargetManager::TargetDirection;

// The player at the origin with the camera at its eyes (1 m up) looking along +z; every target's aim point is
// 1 m above its root, level with the camera.
class qvTargetManagerTest : public testing_support::UiFixture {
protected:
    // The members are built in the order they are declared. The camera and the registry both come
    // from the rig, so the rig has to stay first.
    LockOnRig rig_{GetWorld()};
    Camera& camera_ = rig_.MakeCamera({0.0f, 1.0f, 0.0f}, Vector3::forward);
    qvTargetManager& registry_ = rig_.MakeRegistry();
    GameObject& player_ = GameObject::Create("Player");

    // The offset puts the player's eye 1 m above its root, at the camera's position, so that sight
    // lines and view angles start from the same point.
    void SetUp() override {
        registry_.SetPlayer(Ref<Transform>(&player_.GetTransform()), {0.0f, 1.0f, 0.0f});
        Tick();
    }

    // Positive degrees lie to the right of the view, the opposite sign to the registry's
    // signedAngle: a target placed at 30 reads -30 there.
    qvTarget& Target(const std::string& name, float degrees, float distance) {
        return rig_.MakeTarget(name, LockOnRig::AtAngle(Vector3::zero, degrees, distance));
    }

    // Turns a target list into names so that a failed comparison prints the order. Each entry is
    // dereferenced unchecked, so the list must hold live targets.
    static std::vector<std::string> Names(const std::vector<Ref<qvTarget>>& list) {
        std::vector<std::string> names;
        for (const Ref<qvTarget>& target : list) {
            names.push_back(target->trRoot->GetGameObject().GetName());
        }
        return names;
    }

    // An empty or dead reference becomes the text "none", so tests can compare without a null
    // check; no target may carry that name.
    [[nodiscard]] std::string Current() const {
        const qvTarget* current = registry_.currentTarget.Resolve();
        return current != nullptr ? current->trRoot->GetGameObject().GetName() : "none";
    }

    static bool IsShown(const Ref<RectTransform>& part) { return part->GetGameObject().IsActiveSelf(); }
};

// Angles are flat (a target high above the camera ranks by its bearing alone); the kept targets are ranked by
// angle, or by distance by default; left is a positive signed angle.
TEST_F(qvTargetManagerTest, RanksSelectableTargetsByFlatAngleOrByDistance) {
    // The targets are created in an order that matches neither ranking, so a list left in order of
    // registration fails both comparisons.
    qvTarget& wide = Target("Wide", 30.0f, 10.0f);
    Target("Near", 10.0f, 20.0f);
    qvTarget& left = Target("Left", -20.0f, 15.0f);
    // This root is 4 m up, so its aim point is 4 m above the camera. An angle that took height
    // into account would come to about 9 degrees, which the check for 5 would reject.
    qvTarget& high = rig_.MakeTarget("High", LockOnRig::AtAngle({0.0f, 4.0f, 0.0f}, 5.0f, 30.0f));

    registry_.useSortByDistance = false;
    registry_.FindTarget();
    EXPECT_EQ(Names(registry_.targetList), (std::vector<std::string>{"High", "Near", "Left", "Wide"}));
    EXPECT_NEAR(high.angle, 5.0f, 0.01f);
    EXPECT_NEAR(wide.signedAngle, -30.0f, 0.01f) << "right is negative";
    EXPECT_NEAR(left.signedAngle, 20.0f, 0.01f);
    EXPECT_NEAR(wide.distance, 10.0f, 0.001f) << "measured from the root to the player";
    EXPECT_EQ(Current(), "High");

    // Nothing moves between the two searches; the sort option alone must reverse the places of the
    // nearest and the farthest target.
    registry_.useSortByDistance = true;
    registry_.FindTarget();
    EXPECT_EQ(Names(registry_.targetList), (std::vector<std::string>{"Wide", "Left", "Near", "High"}));
    EXPECT_EQ(Names(registry_.targetIndicatorList), (std::vector<std::string>{"High", "Near", "Left", "Wide"}))
        << "the shown ones keep the angle order";
}

// Selectable means the target reaches targetList and can become current; Shown means it reaches
// targetIndicatorList. A target in range but off screen is shown without being selectable. The
// direction is compared only for shown targets.
struct FilterCase {
    const char* Name;
    float Degrees;
    float Distance;
    std::function<void(qvTargetManager&)> Setup;
    bool Selectable;
    bool Shown;
    Direction ExpectedDirection;
};

TEST_F(qvTargetManagerTest, KeepsOnlyTargetsInRangeAndSelectsOnlyThoseOnScreen) {
    const auto none = [](qvTargetManager&) {};
    // A limit of 0 switches that limit off. With a maximum distance of 50 a target at exactly 50
    // is kept and one at 50.1 is dropped, while with 0 even one at 500 is kept. In the same way a
    // target at 30 degrees fails an angle limit of 20 and passes a limit of 0.
    const FilterCase cases[] = {
        {"ahead", 0.0f, 10.0f, none, true, true, Direction::Front},
        {"exactly at the maximum distance", 0.0f, 50.0f, none, true, true, Direction::Front},
        {"a little beyond it", 0.0f, 50.1f, none, false, false, Direction::Front},
        {"no distance limit", 0.0f, 500.0f, [](qvTargetManager& r) { r.maxDistance = 0.0f; }, true, true,
         Direction::Front},
        {"off screen to the right", 60.0f, 10.0f, none, false, true, Direction::Right},
        {"off screen to the left", -60.0f, 10.0f, none, false, true, Direction::Left},
        {"behind", 170.0f, 10.0f, none, false, true, Direction::Back},
        {"on screen but wider than the selectable angle", 30.0f, 10.0f,
         [](qvTargetManager& r) { r.maxHorizontalTargetAngle = 20.0f; }, false, true, Direction::Front},
        {"no selectable-angle limit", 30.0f, 10.0f, [](qvTargetManager& r) { r.maxHorizontalTargetAngle = 0.0f; }, true,
         true, Direction::Front},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both limits are set again before Setup runs, because a case that changed one would
        // otherwise pass its value on to the next.
        registry_.maxDistance = 50.0f;
        registry_.maxHorizontalTargetAngle = 90.0f;
        c.Setup(registry_);
        qvTarget& target = Target("Case", c.Degrees, c.Distance);
        registry_.FindTarget();

        EXPECT_EQ(registry_.targetList.size(), c.Selectable ? 1u : 0u);
        EXPECT_EQ(registry_.targetIndicatorList.size(), c.Shown ? 1u : 0u);
        if (c.Shown) {
            EXPECT_EQ(target.targetDirection, c.ExpectedDirection);
        }
        EXPECT_EQ(Current(), c.Selectable ? "Case" : "none");
        // A target left alive would be counted in the next case, where the lists are expected to
        // hold one entry at most.
        Object::DestroyImmediate(Ref<Object>(target.trRoot->GetGameObject()));
    }
}

// Mode is the registry's setting and UseObscured the target's own flag. None leaves the decision
// to the flag, Ignore skips the sight test even when the flag is set, and Obscure runs it even
// when the flag is not.
struct ObscuredCase {
    const char* Name;
    qvTargetManager::ForceObscuredMode Mode;
    bool UseObscured;
    bool Wall;
    bool Selectable;
};

// Line of sight runs from the player's eye to the target's aim point; the target's own body must be what the
// line meets.
TEST_F(qvTargetManagerTest, AnObscuredTargetIsSkippedWhenTheTestApplies) {
    const ObscuredCase cases[] = {
        {"own flag, behind a wall", qvTargetManager::ForceObscuredMode::None, true, true, false},
        {"own flag, in the open", qvTargetManager::ForceObscuredMode::None, true, false, true},
        {"no flag, behind a wall", qvTargetManager::ForceObscuredMode::None, false, true, true},
        {"ignored by the registry", qvTargetManager::ForceObscuredMode::Ignore, true, true, true},
        {"forced by the registry", qvTargetManager::ForceObscuredMode::Obscure, false, true, false},
        {"forced, in the open", qvTargetManager::ForceObscuredMode::Obscure, false, false, true},
    };
    for (const ObscuredCase& c : cases) {
        SCOPED_TRACE(c.Name);
        registry_.forceObscuredMode = c.Mode;
        qvTarget& target = Target("Guard", 0.0f, 10.0f);
        target.useObscured = c.UseObscured;
        // The box is 4 m high and centred on the root, so it reaches from -2 to 2 and encloses the
        // aim point at 1 m. The line therefore meets the target's own body when nothing stands
        // before it.
        target.trRoot->GetGameObject().AddComponent<BoxCollider>().SetSize({1.0f, 4.0f, 1.0f});
        GameObject& wall = GameObject::Create("Wall");
        // The wall stands half-way to the target at the height of the sight line, which runs level
        // at 1 m, so the line passes through its middle.
        wall.GetTransform().SetPosition({0.0f, 1.0f, 5.0f});
        wall.AddComponent<BoxCollider>().SetSize({4.0f, 4.0f, 0.5f});
        // The wall is created in every case and only switched on or off, so the cases otherwise
        // run through the same steps.
        wall.SetActive(c.Wall);
        Tick();

        registry_.FindTarget();
        EXPECT_EQ(registry_.targetList.size(), c.Selectable ? 1u : 0u);
        Object::DestroyImmediate(Ref<Object>(target.trRoot->GetGameObject()));
        Object::DestroyImmediate(Ref<Object>(wall));
    }
}

struct HysteresisCase {
    const char* Name;
    float NewcomerDegrees;
    bool LockCurrent;
    const char* ExpectedCurrent;
};

// An unlocked current target at 20 degrees gives way only to a target better by the threshold (5 degrees); a
// locked one never does.
TEST_F(qvTargetManagerTest, TheCurrentTargetGivesWayOnlyToAClearlyBetterOne) {
    const HysteresisCase cases[] = {
        {"newcomer at 16 degrees: 4 better, kept", 16.0f, false, "Current"},
        {"newcomer at 14 degrees: 6 better, replaced", 14.0f, false, "Newcomer"},
        {"locked current at 20, newcomer at 1", 1.0f, true, "Current"},
    };
    // Both targets stand 10 m away, so distance could not tell them apart; ranking by angle makes
    // the difference in degrees decide.
    registry_.useSortByDistance = false;
    for (const HysteresisCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qvTarget& current = Target("Current", 20.0f, 10.0f);
        // The first search runs before the newcomer exists, which makes the 20-degree target
        // current and gives the newcomer something to displace.
        registry_.FindTarget();
        ASSERT_EQ(Current(), "Current");
        current.isLocked = c.LockCurrent;

        qvTarget& newcomer = Target("Newcomer", c.NewcomerDegrees, 10.0f);
        registry_.FindTarget();
        EXPECT_EQ(Current(), c.ExpectedCurrent);
        // Whether the current target stays or is replaced, the search must leave its lock flag as
        // it was.
        EXPECT_EQ(current.isLocked, c.LockCurrent);
        Object::DestroyImmediate(Ref<Object>(current.trRoot->GetGameObject()));
        Object::DestroyImmediate(Ref<Object>(newcomer.trRoot->GetGameObject()));
        // Searching once more with no targets left empties the registry's choice, so the next case
        // starts without a current target.
        registry_.FindTarget();
    }
}

// The first press locks the target the registry picked; later presses move the lock down the ranking and wrap.
TEST_F(qvTargetManagerTest, TheLockCyclesThroughTheSelectableTargetsAndWraps) {
    // The ranking here follows the default sort by distance, 10, 20 and 30 m. By angle the second
    // and third would tie at 10 degrees either side.
    qvTarget& first = Target("First", 0.0f, 10.0f);
    qvTarget& second = Target("Second", 10.0f, 20.0f);
    qvTarget& third = Target("Third", -10.0f, 30.0f);
    registry_.FindTarget();
    ASSERT_EQ(Current(), "First");
    ASSERT_FALSE(first.isLocked);

    // The first press only locks what FindTarget had already chosen. Its empty result tells the
    // caller that the lock did not move to another target.
    EXPECT_FALSE(registry_.ChangeLockOnTarget()) << "locking the current target returns none";
    EXPECT_TRUE(first.isLocked);
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&second));
    EXPECT_FALSE(first.isLocked);
    EXPECT_TRUE(second.isLocked);
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&third));
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&first)) << "wraps to the first";

    // A locked target that left the list stays current; the next press starts again from the first.
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&second));
    // Moving the target from 20 m to 60 m takes it out of range. Its lock keeps it current through
    // the next search, but it no longer has a place in the ranking to step on from.
    second.trRoot->SetPosition(LockOnRig::AtAngle(Vector3::zero, 10.0f, 60.0f));
    registry_.FindTarget();
    ASSERT_EQ(Current(), "Second");
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&first));
}

// With a single target the cycle comes straight back to it, so the second press returns that same
// target, still locked. Under auto lock-on a press returns nothing and the current target stays.
TEST_F(qvTargetManagerTest, OneTargetRelocksItselfAndAutoLockOnNeverCycles) {
    qvTarget& only = Target("Only", 0.0f, 10.0f);
    registry_.FindTarget();
    EXPECT_FALSE(registry_.ChangeLockOnTarget());
    EXPECT_EQ(registry_.ChangeLockOnTarget(), Ref<qvTarget>(&only));
    EXPECT_TRUE(only.isLocked);

    Target("Other", 5.0f, 12.0f);
    registry_.SetAutoLockOn(true);
    EXPECT_FALSE(registry_.ChangeLockOnTarget());
    EXPECT_FALSE(registry_.ChangeLockOnTarget());
    EXPECT_EQ(Current(), "Only");
}

TEST_F(qvTargetManagerTest, RegisteringTwiceKeepsOneEntryAndDeregisteringClearsTheCurrentTarget) {
    qvTarget& target = Target("Guard", 0.0f, 10.0f);
    // The target was already registered when it was made, so this is the second time; the count
    // must stay at one.
    registry_.Register(Ref<qvTarget>(&target));
    EXPECT_EQ(registry_.EnemyCount(), 1);
    registry_.FindTarget();
    ASSERT_EQ(Current(), "Guard");

    // Switching the object off removes the target from the registry by itself. No search runs
    // before the checks, so the current target has to be cleared at that moment.
    target.GetGameObject().SetActive(false);
    EXPECT_EQ(registry_.EnemyCount(), 0);
    EXPECT_EQ(Current(), "none");
}

// A target without health still counts as registered, but it reaches neither the list nor the
// current choice, and its indicator stays hidden even with indicators turned on.
TEST_F(qvTargetManagerTest, ATargetWithoutHealthIsNeverSelectable) {
    qvTarget& target = rig_.MakeTargetWithoutHealth("Statue", {0.0f, 0.0f, 10.0f});
    ExpectWarning("no health controller");
    EXPECT_EQ(registry_.EnemyCount(), 1);
    registry_.FindTarget();
    registry_.SetIndicatorVisible(true);
    registry_.UpdateIndicators();
    EXPECT_TRUE(registry_.targetList.empty());
    EXPECT_EQ(Current(), "none");
    EXPECT_FALSE(LockOnRig::IndicatorOf(target).GetGameObject().IsActiveSelf());
}

// The current target is selected on screen, another target shows its on-screen part, one behind shows the arrow
// at the screen edge; a locked target that leaves the screen loses its lock.
TEST_F(qvTargetManagerTest, IndicatorsSitOnTheTargetOrAtTheScreenEdge) {
    // Ahead and Behind are equally near, yet Ahead becomes current because a target off screen
    // cannot be selected.
    qvTarget& ahead = Target("Ahead", 0.0f, 10.0f);
    qvTarget& aside = Target("Aside", 20.0f, 20.0f);
    qvTarget& behind = Target("Behind", 150.0f, 10.0f);
    registry_.FindTarget();
    registry_.SetIndicatorVisible(true);
    registry_.UpdateIndicators();

    qvIndicator& selected = LockOnRig::IndicatorOf(ahead);
    EXPECT_TRUE(selected.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(IsShown(selected.onSelectedRect));
    EXPECT_FALSE(IsShown(selected.onScreenRect));
    EXPECT_FALSE(IsShown(selected.offScreenRect));
    // The aim point lies on the camera's axis, so the indicator must land in the middle of the
    // screen, which is 960 by 540 on one of 1920 by 1080.
    const Vector3 centre = selected.GetTransform().GetPosition();
    EXPECT_NEAR(centre.x, 960.0f, 0.5f);
    EXPECT_NEAR(centre.y, 540.0f, 0.5f);

    qvIndicator& other = LockOnRig::IndicatorOf(aside);
    EXPECT_TRUE(IsShown(other.onScreenRect));
    EXPECT_FALSE(IsShown(other.onSelectedRect));

    qvIndicator& edge = LockOnRig::IndicatorOf(behind);
    EXPECT_TRUE(IsShown(edge.offScreenRect));
    EXPECT_FALSE(IsShown(edge.onScreenRect));
    float arrowAngle = 0.0f;
    // The expected place comes from the same helper and margin the registry works with. The helper
    // also writes the arrow's angle in radians, which is converted to degrees before the rotations
    // are compared.
    const Vector3 expected = QIXEngine::GetOffScreenPosition(camera_.WorldToScreenPoint(behind.tr->GetPosition()),
                                                             arrowAngle, qvTargetManager::kOffScreenMargin);
    EXPECT_NEAR(edge.GetTransform().GetPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(edge.GetTransform().GetPosition().y, expected.y, 0.01f);
    const Quaternion arrow = edge.offScreenPointerRect->GetTransform().GetRotation();
    EXPECT_NEAR(Quaternion::Angle(arrow, Quaternion::Euler(0.0f, 0.0f, arrowAngle * Mathf::Rad2Deg)), 0.0f, 0.01f);

    (void)registry_.ChangeLockOnTarget();
    ASSERT_TRUE(ahead.isLocked);
    // Turning the camera to face -z puts the locked target behind it. No search follows, so
    // UpdateIndicators alone has to drop the lock and change to the arrow.
    camera_.GetTransform().SetRotation(Quaternion::LookRotation(Vector3::back));
    registry_.UpdateIndicators();
    EXPECT_FALSE(ahead.isLocked) << "off screen, the lock goes";
    EXPECT_TRUE(IsShown(selected.offScreenRect));

    // With its arrow turned off, a target off screen has nothing left to show, so the whole
    // indicator is hidden and not just one of its parts.
    ahead.useOffScreenIndicator = false;
    registry_.UpdateIndicators();
    EXPECT_FALSE(selected.GetGameObject().IsActiveSelf()) << "no arrow: the indicator hides";
}

// Without a camera the container hides; it comes back with the next camera, without the lock-on having to turn
// the indicators on again.
TEST_F(qvTargetManagerTest, TheIndicatorsReturnWithTheCamera) {
    Target("Ahead", 0.0f, 10.0f);
    registry_.FindTarget();
    registry_.SetIndicatorVisible(true);
    // The container is held by reference across the camera's loss, so the checks prove that the
    // same object is hidden and shown again.
    GameObject& container = registry_.indicatorContainer->GetGameObject();

    Object::DestroyImmediate(Ref<Object>(camera_.GetGameObject()));
    registry_.UpdateIndicators();
    EXPECT_FALSE(container.IsActiveSelf());
    // The wish to show indicators is kept apart from what is visible. If losing the camera cleared
    // it, nothing would bring the container back.
    EXPECT_TRUE(registry_.UseIndicator);

    // The fixture's camera_ still refers to the destroyed camera, so it must not be used from here
    // on; the new one is reached through the registry.
    rig_.MakeCamera({0.0f, 1.0f, 0.0f}, Vector3::forward);
    registry_.UpdateIndicators();
    EXPECT_TRUE(container.IsActiveSelf());
}

struct RatioCase {
    const char* Name;
    float MaxDistance;
    float Distance;
    float ExpectedRatio;
};

// (d - 1) / (max - 1), kept inside 0..1, and 0 where it has no meaning.
TEST_F(qvTargetManagerTest, TheDistanceRatioStaysInsideZeroToOne) {
    // Half-way is 24.5 / 49 = 0.5. At 80 m the quotient is about 1.6 and is cut to 1; at 0.5 m it
    // is negative and is raised to 0. A limit of 1 would divide by zero and a smaller one by a
    // negative number, so those give 0, as does having no limit.
    const RatioCase cases[] = {
        {"one meter", 50.0f, 1.0f, 0.0f},
        {"half-way", 50.0f, 25.5f, 0.5f},
        {"at the limit", 50.0f, 50.0f, 1.0f},
        {"beyond the limit (a non-enemy)", 50.0f, 80.0f, 1.0f},
        {"closer than a meter", 50.0f, 0.5f, 0.0f},
        {"limit of one meter", 1.0f, 10.0f, 0.0f},
        {"limit below one meter", 0.5f, 10.0f, 0.0f},
        {"no limit", 0.0f, 10.0f, 0.0f},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.Name);
        registry_.maxDistance = c.MaxDistance;
        // The ratio depends only on the argument and maxDistance, so no target or search is
        // needed.
        EXPECT_FLOAT_EQ(registry_.GetDistanceRatio(c.Distance), c.ExpectedRatio);
    }
}

}  // namespace
