// The bottle and duck ranges: levels placed after the loading wait, their stored index, the wins, and the ducks.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/Bottle.h"
#include "gameplay/BottleShootingGameManager.h"
#include "gameplay/Duck.h"
#include "gameplay/DuckLevelManager.h"
#include "gameplay/DuckShootingGameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

// Shared ground for both ranges. LoadHub must run before Bottles or Ducks, which reach their
// managers through the hub in scene_; tests that build their ducks by hand can do without it.
class ShootingModesTest : public testing_support::EngineFixture {
protected:
    // The hub scene with six teleport places, so the modes can move the hero to their range.
    PlayerSkinsHandler& LoadHub() {
        scene_ = GameplaySceneBuilder::Load();
        PlayerSkinsHandler& hub = *scene_.hub;
        for (int i = 0; i < 6; ++i) {
            hub.teleportLocations.emplace_back(&GameObject::Create("Place").GetTransform());
        }
        // Lets the start step of the hub and the modes run before a test configures them.
        Tick();
        return hub;
    }

    // A bottle level template with `bottles` spawn points.
    static GameObject& MakeBottleLevel(int bottles) {
        // The bottle and level templates stay inactive, so Placed leaves them out and counts just
        // what a mode has put into the scene.
        GameObject& bottle = GameObject::CreateInactive("BottleTemplate");
        bottle.AddComponent<Bottle>();
        GameObject& level = GameObject::CreateInactive("BottleLevel");
        LevelManager& manager = level.AddComponent<LevelManager>();
        manager.bottlePrefabs = {Ref<GameObject>(bottle)};
        for (int i = 0; i < bottles; ++i) {
            GameObject& point = GameObject::Create("Point");
            point.GetTransform().SetParent(&level.GetTransform(), false);
            // Points lie one unit apart at height 1: three bottles get x 0, 1 and 2 in the level's
            // local space.
            point.GetTransform().SetLocalPosition(Vector3(static_cast<float>(i), 1.0f, 0.0f));
            manager.bottleSpawnPoints.emplace_back(&point.GetTransform());
        }
        return level;
    }

    BottleShootingGameManager& Bottles() { return *scene_.hub->_BottleShootingGameManager; }
    DuckShootingGameManager& Ducks() { return *scene_.hub->_DuckShootingGameManager; }

    // Live components of a kind on active objects, the templates left out.
    template <typename T>
    static std::vector<T*> Placed() {
        std::vector<T*> placed;
        for (const auto& object : World::Current().GetObjects()) {
            T* component = object->GetComponent<T>();
            // Activity is checked through the hierarchy, so an object that is active itself but
            // sits under an inactive template is skipped as well.
            if (component != nullptr && object->IsActiveInHierarchy()) {
                placed.push_back(component);
            }
        }
        return placed;
    }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(ShootingModesTest, BottleLevelsAreWonOnceWrapAfterTheLastAndSaveTheNextIndex) {
    PlayerSkinsHandler& hub = LoadHub();
    BottleShootingGameManager& mode = Bottles();
    // The levels differ in size so that the bottle total reveals which one was placed: 3 means
    // index 1.
    mode.levelPrefabs = {Ref<GameObject>(MakeBottleLevel(2)), Ref<GameObject>(MakeBottleLevel(3))};
    // Starting at the last of two levels makes the win wrap: the next index would be 2, which
    // becomes 0.
    mode.currentLevelIndex = 1;

    mode.AcceptLevel();
    EXPECT_FALSE(mode.currentLevel.IsValid());
    // The level appears after a wait of about two seconds; 2.1 carries the test just past it.
    RunFor(2.1);
    ASSERT_TRUE(mode.currentLevel.IsValid());
    EXPECT_EQ(mode.totalBottles, 3);
    EXPECT_TRUE(hub.BottleShootingBool);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelIndex"), 1);

    // The bottles are gathered before the first is destroyed, so the world's object list is not
    // walked while hits change it.
    std::vector<Bottle*> bottles = Placed<Bottle>();
    ASSERT_EQ(bottles.size(), 3u);
    for (Bottle* bottle : bottles) {
        bottle->DestroyBottle();
    }
    EXPECT_EQ(mode.currentLevelIndex, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelIndex"), 0);

    // A stray extra count after the win keeps counting but does not advance the level again.
    mode.OnBottleDestroyed(Ref<Bottle>());
    // Three bottles plus the stray call make 4, while the index stays at the 0 reached by the win.
    EXPECT_EQ(mode.destroyedBottles, 4);
    EXPECT_EQ(mode.currentLevelIndex, 0);
}

TEST_F(ShootingModesTest, ASecondStartReplacesThePlacedLevelAndLeavingDuringTheWaitPlacesNothing) {
    PlayerSkinsHandler& hub = LoadHub();
    BottleShootingGameManager& mode = Bottles();
    mode.levelPrefabs = {Ref<GameObject>(MakeBottleLevel(2))};
    mode.AcceptLevel();
    RunFor(2.1);
    // The reference outlives the object it names and turns invalid once that object is destroyed,
    // which is how the replacement is checked below.
    const Ref<GameObject> first = mode.currentLevel;

    mode.StartLevel(0);
    RunFor(1.0);
    mode.StartLevel(0);  // during the wait: the first wait is dropped
    // By now the first wait would have run out too. Had it survived, there would be two levels and
    // four bottles in place of one and two.
    RunFor(2.1);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(Placed<LevelManager>().size(), 1u);
    EXPECT_EQ(Placed<Bottle>().size(), 2u);

    mode.StartLevel(0);
    RunFor(1.0);
    mode.LeaveBottleShooting();
    // One second before leaving and two after make 3, well past the wait, so an empty range shows
    // that leaving cancelled it.
    RunFor(2.0);
    EXPECT_FALSE(mode.currentLevel.IsValid());
    EXPECT_FALSE(hub.BottleShootingBool);
    EXPECT_TRUE(Placed<Bottle>().empty());
}

TEST_F(ShootingModesTest, AnIndexOutsideTheLevelsIsRefusedAndAStoredOneIsWrappedOnRead) {
    PlayerSkinsHandler& hub = LoadHub();
    static_cast<void>(hub);
    BottleShootingGameManager& mode = Bottles();
    mode.levelPrefabs = {Ref<GameObject>(MakeBottleLevel(1)), Ref<GameObject>(MakeBottleLevel(1))};

    // With two levels the valid indices are 0 and 1, so 2 is the first one outside.
    mode.StartLevel(2);
    ExpectError("Invalid level index.");
    // Runs past the loading wait to prove that the refused start did not leave a placement
    // pending.
    RunFor(2.1);
    EXPECT_FALSE(mode.currentLevel.IsValid());

    // A list that got shorter since the index was saved: the mode starts again instead of refusing for good.
    PlayerPrefs::SetInt("CurrentLevelIndex", 5);
    GameObject& other = GameObject::Create("OtherBottles");
    // The scene's own manager holds the instance; clearing it lets the new component take that
    // place.
    BottleShootingGameManager::Instance.Reset();
    BottleShootingGameManager& fresh = other.AddComponent<BottleShootingGameManager>();
    fresh.levelPrefabs = mode.levelPrefabs;
    Tick();
    // The stored 5 wraps over two levels: 5 modulo 2 is 1.
    EXPECT_EQ(fresh.currentLevelIndex, 1);
}

// A duck level template: one duck template per kind and the points of each kind.
struct DuckLevel {
    Ref<GameObject> level;
    // A plain pointer to the component on level, valid only as long as that object lives.
    DuckLevelManager* manager = nullptr;
};

// Builds a template with four duck kinds but points for the floating kind alone, so the other
// three place nothing and merely warn. The number of starts and the requested count are separate
// to let a test ask for more ducks than there are points.
DuckLevel MakeDuckLevel(int floatingStarts, int floatingCount) {
    GameObject& level = GameObject::CreateInactive("DuckLevel");
    DuckLevelManager& manager = level.AddComponent<DuckLevelManager>();
    for (Duck::DuckType type :
         {Duck::DuckType::Floating, Duck::DuckType::Flying, Duck::DuckType::Idle, Duck::DuckType::Walking}) {
        GameObject& duck = GameObject::CreateInactive("DuckTemplate");
        duck.AddComponent<Duck>().duckType = type;
        manager.duckPrefabs.emplace_back(duck);
    }
    for (int i = 0; i < floatingStarts; ++i) {
        GameObject& start = GameObject::Create("Start");
        // Each pair has its own lane, ten units from the next and five long: pair 2 runs from (20,
        // 0, 0) to (20, 0, 5). A duck given another pair's point is therefore easy to tell.
        start.GetTransform().SetPosition(Vector3(static_cast<float>(i) * 10.0f, 0.0f, 0.0f));
        GameObject& end = GameObject::Create("End");
        end.GetTransform().SetPosition(Vector3(static_cast<float>(i) * 10.0f, 0.0f, 5.0f));
        manager.floatingDuckStartPoints.emplace_back(&start.GetTransform());
        manager.floatingDuckEndPoints.emplace_back(&end.GetTransform());
    }
    manager.floatingDuckCount = floatingCount;
    return {Ref<GameObject>(level), &manager};
}

TEST_F(ShootingModesTest, ThreeDucksOnThreeStartsRunStartIToEndIAndACountIsCutToThePoints) {
    struct Case {
        const char* name;
        int starts;
        int count;
        std::size_t placed;
        bool paired;
    };
    const Case cases[] = {
        {"three on three: paired", 3, 3, 3, true},
        {"a count above the points is cut", 2, 5, 2, false},
        {"a count of 0 places none", 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuckLevel level = MakeDuckLevel(c.starts, c.count);
        level.manager->InstantiateDucks();
        log().Clear();  // the kinds without points warn
        // Must stop the case on a mismatch, because the loop below indexes the point lists by
        // duck.
        ASSERT_EQ(level.manager->ducks.size(), c.placed);
        // Rows with paired set to false skip the loop and check the number of ducks only.
        for (std::size_t i = 0; i < level.manager->ducks.size() && c.paired; ++i) {
            const Duck* duck = level.manager->ducks[i]->GetComponent<Duck>();
            EXPECT_EQ(duck->startPoint, level.manager->floatingDuckStartPoints[i]);
            EXPECT_EQ(duck->endPoint, level.manager->floatingDuckEndPoints[i]);
            EXPECT_EQ(duck->duckType, Duck::DuckType::Floating);
        }
    }
}

TEST_F(ShootingModesTest, AFloatingDuckSwimsToItsEndTurnsMirroredAndComesBack) {
    GameObject& start = GameObject::Create("Start");
    GameObject& end = GameObject::Create("End");
    // Two units at 1 m/s take about two seconds one way, which sets the times used below.
    end.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 2.0f));
    GameObject& object = GameObject::Create("Duck");
    Duck& duck = object.AddComponent<Duck>();
    duck.startPoint = Ref<Transform>(&start.GetTransform());
    duck.endPoint = Ref<Transform>(&end.GetTransform());

    RunFor(1.0);  // 1 m/s: about half way, and still heading for the end
    const float halfWay = object.GetTransform().GetPosition().z;
    EXPECT_GT(halfWay, 0.7f);
    EXPECT_LT(halfWay, 1.05f);
    EXPECT_TRUE(duck.movingForward);
    RunFor(1.5);
    // 2.5 seconds have passed, more than the two the way out needs, so the duck has turned and its
    // x scale is flipped from 1 to -1.
    EXPECT_FALSE(duck.movingForward);
    EXPECT_FLOAT_EQ(object.GetTransform().GetLocalScale().x, -1.0f);
    RunFor(0.5);
    EXPECT_LT(object.GetTransform().GetPosition().z, 1.95f);  // on its way back to the start
}

TEST_F(ShootingModesTest, AShotDuckStopsAndGoesAfterItsDeathClipPlusTwoOrFourSeconds) {
    struct Case {
        const char* name;
        Duck::DuckType type;
        double lifetime;  // the death clip of the kind, plus 2 s (4 s for a flyer)
    };
    const Case cases[] = {
        {"floating: death clip 1.5 + 2", Duck::DuckType::Floating, 3.5},
        {"flying: fall clip 1.0 + 4", Duck::DuckType::Flying, 5.0},
        {"walking: death clip 1.5 + 2", Duck::DuckType::Walking, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = GameObject::Create("Duck");
        Animator& animator = object.AddComponent<Animator>();
        // The lifetimes depend on the clip lengths of this controller, so it is set before the
        // duck starts.
        animator.SetController(Assets::Find<AnimatorController>("DuckAnimator"));
        Duck& duck = object.AddComponent<Duck>();
        duck.duckType = c.type;
        duck.animator = Ref<Animator>(animator);
        Tick();
        log().Clear();  // a duck without path ends says so
        const Ref<GameObject> ref(object);

        duck.DestroyDuck();
        EXPECT_FALSE(duck.movingForward);
        EXPECT_FALSE(duck.walkingForward);
        // The two runs close in on the lifetime from both sides: a floating duck with 3.5 seconds
        // must exist at 3.4 and be gone at 3.6.
        RunFor(c.lifetime - 0.1);
        EXPECT_TRUE(ref.IsValid());
        RunFor(0.2);
        EXPECT_FALSE(ref.IsValid());
    }
}

TEST_F(ShootingModesTest, TheDuckKillTargetIsWonOnceAndItsPanelShowsFiveSecondsLaterWithTheNextIndexSaved) {
    LoadHub();
    DuckShootingGameManager& mode = Ducks();
    GameObject& panel = GameObject::Create("Success");
    panel.SetActive(false);
    mode.successPanel = Ref<GameObject>(panel);
    DuckLevel level = MakeDuckLevel(3, 3);
    // Both entries share one template, so three ducks are placed on either level and a differing
    // total can only come from the kill target.
    mode.levelPrefabs = {level.level, level.level};
    mode.totalDucksToKillPerLevel = {2};  // shorter than the levels: kept in range

    mode.AcceptLevel();
    RunFor(2.1);
    log().Clear();
    // The target of 2 from the table counts here, not the three ducks placed.
    EXPECT_EQ(mode.totalDucks, 2);
    for (int kill = 0; kill < 3; ++kill) {  // one more than the target: the level is not won twice
        mode.OnDuckDestroyed(Ref<Duck>());
    }
    RunFor(4.9);
    // Still hidden 4.9 seconds after the kills and shown at 5.1, which pins the delay to five
    // seconds.
    EXPECT_FALSE(panel.IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(panel.IsActiveSelf());
    // The third kill came after the target was met; a second win would have moved the index on
    // from 1.
    EXPECT_EQ(mode.currentLevelIndex, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelIndexDuck"), 1);

    // Level 1 has no entry in the table: every duck placed is its target.
    mode.NextLevelDuckShooting();
    RunFor(2.1);
    ExpectWarning("no kill target for level 1");
    EXPECT_EQ(mode.totalDucks, 3);
}

}  // namespace
