// The target missions: the boat shark hunt, fish collecting and the helicopter destroy mission.
#include "addon/core/qvHealthController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "gameplay/BoatModeController.h"
#include "gameplay/FishBehavior.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/TrafficCarSpawner.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

// Plays the hunt, destroy and fish missions through their controllers and checks counters,
// targets, stored values and delayed effects. Most tests load a scene, tick once, take a
// controller from the hub, enter its mode and then report catches directly or deal lethal damage.
// Simulated time decides when popups, respawns and panels change, so the lengths passed to the run
// calls matter as much as the calls themselves. Targets persist in PlayerPrefs, which is why a
// fresh controller can carry on from an earlier one.
class TargetMissionsTest : public testing_support::EngineFixture {
protected:
    // Keeps the scene in scene_ so tests can also reach controllers through it, and runs one frame
    // before handing out the hub.
    PlayerSkinsHandler& LoadHub() {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        return *scene_.hub;
    }

    // A target template and `count` spawn points.
    static void GiveTargets(Ref<GameObject>& prefab, std::vector<Ref<Transform>>& points, int count) {
        // The template is inactive, so only the copies placed by the mission show up as active
        // targets.
        prefab = Ref<GameObject>(GameObject::CreateInactive("Target"));
        for (int i = 0; i < count; ++i) {
            GameObject& point = GameObject::Create("SpawnPoint");
            // Points lie 3 units apart along x: a count of 3 gives x = 0, 3 and 6.
            point.GetTransform().SetPosition(Vector3(static_cast<float>(i) * 3.0f, 0.0f, 0.0f));
            points.emplace_back(&point.GetTransform());
        }
    }

    // Starts hidden, so a panel found active later was opened by the mission and not by the setup.
    static Ref<GameObject> MakePanel() {
        GameObject& panel = GameObject::Create("Panel");
        panel.SetActive(false);
        return Ref<GameObject>(panel);
    }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(TargetMissionsTest, EachCompletionRaisesTheStoredTargetAndAFreshSceneReadsItBack) {
    struct Case {
        const char* name;
        const char* key;
        std::vector<int> targets;  // at start, then after each completion
    };
    const Case cases[] = {
        {"shark hunt", "Target Shark", {5, 7, 9}},
        {"destroy mission", "TargetVehicles", {10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a single case; clearing it makes the first target the built-in one, 5
        // or 10, and not a leftover.
        PlayerPrefs::DeleteAll();
        const bool sharks = std::string(c.name) == "shark hunt";
        // The explicit return type is needed because the two branches yield different controller
        // types, which a lambda could not deduce to one.
        auto make = [&]() -> Component& {
            GameObject& object = GameObject::Create("Mission");
            if (sharks) {
                return object.AddComponent<BoatModeController>();
            }
            return object.AddComponent<HelicopterModeController>();
        };
        // The casts are unchecked, so this must branch on the same flag as make; a mismatch would
        // be undefined behaviour.
        auto target = [&](Component& mission) {
            return sharks ? static_cast<BoatModeController&>(mission).targetBoats
                          : static_cast<HelicopterModeController&>(mission).targetVehicles;
        };
        Component& mission = make();
        Tick();
        EXPECT_EQ(target(mission), c.targets[0]);
        // Starts at 1 because entry 0 is the value before any completion. For the hunt, the first
        // skip must store 7 and the second 9.
        for (std::size_t i = 1; i < c.targets.size(); ++i) {
            if (sharks) {
                static_cast<BoatModeController&>(mission).SkipMission();
            } else {
                static_cast<HelicopterModeController&>(mission).SkipMission();
            }
            EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.targets[i]);
        }
        // A second controller has no link to the first one's fields, so matching the last target,
        // 9 or 20, proves the value came from the store.
        Component& reloaded = make();
        Tick();
        EXPECT_EQ(target(reloaded), c.targets.back());
    }
}

TEST_F(TargetMissionsTest, EveryDestroyedVehicleCountsAndTheTargetCompletesTheMission) {
    LoadHub();
    HelicopterModeController& mission = *scene_.hub->_HelicopterModeController;
    mission.successPanel = MakePanel();
    mission.popupMessage = MakePanel();
    mission.EnterHelicopterMode();
    EXPECT_TRUE(mission.isMissionStarted);
    // The popup is up by 2.1 s. Opening at 2 s, showing for 3 s and closing 2 s later ends at 7 s,
    // and the next run reaches 7.1 s.
    RunFor(2.1);
    EXPECT_TRUE(mission.popupMessage->IsActiveSelf());
    RunFor(5.0);  // shown for 3 s, closed 2 s later
    EXPECT_FALSE(mission.popupMessage->IsActiveSelf());
    EXPECT_FALSE(mission.isMissionStarted);
    // One car is reported ten times on purpose: the count follows the calls, not distinct
    // vehicles. It also rises although isMissionStarted is already false again.
    GameObject& car = GameObject::Create("Car");
    for (int i = 0; i < 9; ++i) {
        mission.OnVehicleDestroyed(Ref<GameObject>(car));
    }
    EXPECT_EQ(mission.currentVehiclesDestroyed, 9);
    EXPECT_FALSE(mission.successPanel->IsActiveSelf());
    // The tenth report meets the target of 10, so the panel opens, the count returns to 0 and the
    // target grows by 5 to 15.
    mission.OnVehicleDestroyed(Ref<GameObject>(car));
    EXPECT_TRUE(mission.successPanel->IsActiveSelf());
    EXPECT_EQ(mission.currentVehiclesDestroyed, 0);
    EXPECT_EQ(mission.targetVehicles, 15);
}

TEST_F(TargetMissionsTest, ACaughtSharkComesBackOnlyWhileTheHuntIsOnAndLeavingStopsItsRespawn) {
    LoadHub();
    BoatModeController& hunt = *scene_.hub->_BoatModeController;
    GiveTargets(hunt.boatPrefab, hunt.spawnPoints, 2);

    hunt.EnterBoatMode();
    ASSERT_EQ(hunt.spawnedBoats.size(), 2u);
    // A copy of the reference, because entering again refills spawnedBoats; the old target can
    // then still be asked whether it exists.
    const Ref<GameObject> shark = hunt.spawnedBoats[0];
    hunt.OnBoatTriggered(shark);
    EXPECT_FALSE(shark->IsActiveSelf());
    EXPECT_EQ(hunt.currentBoatsCaught, 1);
    RunFor(5.1);
    EXPECT_TRUE(shark->IsActiveSelf());

    // Caught, then the hunt ends and starts again before the delay: the old target is gone and nothing
    // touches it; a loose target caught before the exit stays hidden.
    GameObject& loose = GameObject::Create("Loose");
    hunt.OnBoatTriggered(hunt.spawnedBoats[1]);
    hunt.OnBoatTriggered(Ref<GameObject>(loose));
    hunt.ExitBoatMode();
    hunt.EnterBoatMode();
    // Runs past the 5 s respawn delay of both catches made before the exit, so a respawn still
    // pending would have shown the loose target by now.
    RunFor(5.1);
    EXPECT_FALSE(shark.IsValid());
    EXPECT_FALSE(loose.IsActiveSelf());
    EXPECT_EQ(hunt.spawnedBoats.size(), 2u);
    for (const Ref<GameObject>& placed : hunt.spawnedBoats) {
        EXPECT_TRUE(placed->IsActiveSelf());
    }
}

// The shipped shark carries a spawner and a health: shot down, it counts while the hunt runs from the boat and
// comes back with full health; shot outside the boat it does not count.
TEST_F(TargetMissionsTest, AShotDownSharkCountsOnlyFromTheBoatAndComesBackHealed) {
    PlayerSkinsHandler& hub = LoadHub();
    BoatModeController& hunt = *hub._BoatModeController;
    GiveTargets(hunt.boatPrefab, hunt.spawnPoints, 1);
    // Components go on the template before the hunt starts, so the placed copy carries them too.
    hunt.boatPrefab->AddComponent<qvHealthController>();
    hunt.boatPrefab->AddComponent<TrafficCarSpawner>();
    hunt.boatPrefab->AddComponent<FishBehavior>();
    hunt.EnterBoatMode();
    Tick();
    GameObject& shark = *hunt.spawnedBoats[0];
    qvHealthController& health = *shark.GetComponent<qvHealthController>();

    // The on-foot round must come first: it leaves the shark visible and the count at 0, while the
    // boat round hides it and counts 1.
    for (const bool fromBoat : {false, true}) {
        SCOPED_TRACE(fromBoat ? "from the boat" : "on foot");
        hub.BoatSpawnBool = fromBoat;
        // The round on foot already uses up the health, so without this reset the second round
        // would hit a dead shark.
        health.ResetHealth();
        health.TakeDamage(DamageRecord(1000));
        EXPECT_EQ(hunt.currentBoatsCaught, fromBoat ? 1 : 0);
        EXPECT_EQ(shark.IsActiveSelf(), !fromBoat);
    }
    // The shark stays dead while hidden; healing belongs to the respawn, which brings back the
    // same object.
    EXPECT_TRUE(health.IsDead());
    RunFor(5.1);
    EXPECT_TRUE(shark.IsActiveSelf());
    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.GetCurrentHealth(), static_cast<float>(health.GetMaxHealth()));
}

// A car with a health reports its own death: it counts for the destroy mission flown from the helicopter, and
// a boat-hunt target (it carries a FishBehavior) never counts as a vehicle.
TEST_F(TargetMissionsTest, AShotDownCarCountsForTheDestroyMissionFromTheHelicopter) {
    struct Case {
        const char* name;
        bool missionOn;
        bool huntTarget;
        int counted;
    };
    const Case cases[] = {
        {"mission on", true, false, 1},
        {"mission off", false, false, 0},
        {"hunt target", true, true, 0},
    };
    PlayerSkinsHandler& hub = LoadHub();
    HelicopterModeController& mission = *hub._HelicopterModeController;
    // Set once for all cases, so only the mission state and the kind of target differ between
    // them.
    hub.HelicopterSpawnBool = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a count of 1 while the later ones expect 0, so this also relies on
        // entering or leaving the mode to clear the count.
        mission.EnterHelicopterMode();
        if (!c.missionOn) {
            mission.ExitHelicopterMode();
        }
        GameObject& car = GameObject::Create("Car");
        qvHealthController& health = car.AddComponent<qvHealthController>();
        car.AddComponent<TrafficCarSpawner>();
        if (c.huntTarget) {
            car.AddComponent<FishBehavior>();
        }
        Tick();
        health.TakeDamage(DamageRecord(1000));
        EXPECT_EQ(mission.currentVehiclesDestroyed, c.counted);
    }
}

TEST_F(TargetMissionsTest, FishCountOnlyOnceTheMissionIsAcceptedAndTheTargetIsStored) {
    PlayerSkinsHandler& hub = LoadHub();
    FishModeController& fish = *hub._FishModeController;
    GiveTargets(fish.fishPrefab, fish.spawnPoints, 3);
    EXPECT_EQ(fish.targetFishes, 5);

    GameObject& stray = GameObject::Create("Fish");
    // No mission is accepted yet, so the catch hides the fish but leaves the count at 0.
    fish.OnFishTriggered(Ref<GameObject>(stray));
    EXPECT_EQ(fish.currentFishesCaught, 0);
    EXPECT_FALSE(stray.IsActiveSelf());  // eaten and respawned all the same

    fish.SpawnCrocodileFishes();
    EXPECT_TRUE(fish.isMissionAccepted);
    EXPECT_TRUE(hub.CrocodileMissionBool);
    ASSERT_EQ(fish.spawnedFishes.size(), 3u);
    for (int i = 0; i < 5; ++i) {
        // Three fish serve five catches in the order 0, 1, 2, 0, 1. No time passes in between, so
        // a fish still hidden counts again. The fifth catch meets the target of 5, which becomes
        // 7.
        fish.OnFishTriggered(fish.spawnedFishes[static_cast<std::size_t>(i % 3)]);
    }
    EXPECT_EQ(fish.targetFishes, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("TargetFishes"), 7);
    EXPECT_EQ(fish.currentFishesCaught, 0);
}

TEST_F(TargetMissionsTest, TheFishSuccessPanelShowsFiveSecondsLaterOnlyWhileTheMissionRuns) {
    struct Case {
        const char* name;
        bool leaveBeforeThePanel;
        bool panelShown;
    };
    const Case cases[] = {
        {"still collecting", false, true},
        {"left within the 5 s", true, false},
    };
    PlayerSkinsHandler& hub = LoadHub();
    FishModeController& fish = *hub._FishModeController;
    fish.successPanel = MakePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& eaten = GameObject::Create("Fish");
        fish.SpawnCrocodileFishes();
        // One short of the target, whatever it has grown to, so a single catch completes the
        // mission in both cases.
        fish.currentFishesCaught = fish.targetFishes - 1;
        fish.OnFishTriggered(Ref<GameObject>(eaten));
        // Stops at 4 s, before the panel is due, which leaves room to quit; the later 1.1 s brings
        // the total to 5.1 s, just past the delay.
        RunFor(4.0);
        EXPECT_FALSE(fish.successPanel->IsActiveSelf());
        if (c.leaveBeforeThePanel) {
            fish.LeaveMission();
        }
        RunFor(1.1);
        EXPECT_EQ(fish.successPanel->IsActiveSelf(), c.panelShown);
        // Leaves the mode and hides the panel so the next case does not inherit either.
        fish.ExitFishMode();
        fish.successPanel->SetActive(false);
    }
}

}  // namespace
