/*
 * Checks what happens when a hero walks into or out of a tagged trigger, along two routes: the
 * separate router component and the hero's own handler. Tests build a trigger, set flags or add
 * components on it, and call the enter and exit handlers directly, so no physics step is involved.
 * Results are read from the hub, as a reward case and visible panels, and from the UI manager for
 * cars. The fixture's constructor connects all of these and runs a frame before a test body
 * starts.
 */
#include "gameplay/colliiondetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

using Panel = Ref<GameObject> PlayerSkinsHandler::*;

// The hub with the panels a marker can open, the UI manager's enter buttons, and the trigger router riding with
// the first hero.
class TriggerRouterTest : public testing_support::EngineFixture {
protected:
    TriggerRouterTest() {
        scene_ = GameplaySceneBuilder::Load();
        PlayerSkinsHandler& hub = *scene_.hub;
        // Only missing panels are filled in; those the scene brings are kept. VehicleRewardPannel
        // is not listed, so tests that read it depend on the scene providing it.
        for (Panel panel : {&PlayerSkinsHandler::RobotRewardPannel, &PlayerSkinsHandler::DinoRewardPannel,
                            &PlayerSkinsHandler::BuffaloRewardPannel, &PlayerSkinsHandler::HelicopterRewardPannel,
                            &PlayerSkinsHandler::DuckMissionPannel, &PlayerSkinsHandler::MotorCycleSpwanButton}) {
            if (!(hub.*panel).IsValid()) {
                hub.*panel = Ref<GameObject>(GameObject::CreateInactive("Panel"));
            }
        }
        UIManager& cars = *scene_.uiManager;
        cars.TraficCarEnterButton = Ref<GameObject>(GameObject::CreateInactive("TraficCarEnterButton"));
        cars.DCCCarEnterButton = Ref<GameObject>(GameObject::CreateInactive("DCCCarEnterButton"));
        GameObject& router = GameObject::Create("CollsionDetection");
        router_ = &router.AddComponent<colliiondetection>();
        // The router gets the same hero that Hero() returns, so a flag set through Hero() affects
        // what the router does.
        router_->characterController = scene_.heroes[0].controller;
        Tick();
    }

    [[nodiscard]] PlayerSkinsHandler& Hub() { return *scene_.hub; }
    [[nodiscard]] SuperHero_CharacterController& Hero() { return *scene_.heroes[0].controller; }
    // Resolves the member pointer on the hub and dereferences the panel, so the panel must be
    // valid.
    [[nodiscard]] bool Shown(Panel panel) { return (Hub().*panel)->IsActiveSelf(); }

    static Collider& MakeTrigger(const char* name, const char* tag) {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        SphereCollider& volume = object.AddComponent<SphereCollider>();
        volume.SetIsTrigger(true);
        return volume;
    }

    // The marker's kind flags are left for the test to set; the count is what a helicopter marker
    // later hands to the hub.
    static DummyRobots& MakeMarker(int count) {
        DummyRobots& marker = MakeTrigger("Marker", "Robot").GetGameObject().AddComponent<DummyRobots>();
        marker.Count = count;
        return marker;
    }

    // These helpers call the handler through the Behaviour base, so they reach the component's
    // override by virtual dispatch.
    void Enter(Collider& other) { static_cast<Behaviour&>(*router_).OnTriggerEnter(other); }
    void Exit(Collider& other) { static_cast<Behaviour&>(*router_).OnTriggerExit(other); }
    void HeroEnters(Collider& other) { static_cast<Behaviour&>(Hero()).OnTriggerEnter(other); }

    GameplaySceneBuilder::Scene scene_;
    colliiondetection* router_ = nullptr;
};

// Member pointers name the flag to set and the panel to expect, which lets one loop body serve all
// marker kinds.
struct MarkerCase {
    const char* Name;
    bool DummyRobots::*First;
    bool DummyRobots::*Second;  // nullptr for a marker of one kind
    int RewardCount;
    Panel Shown;
};

// Neighbouring rows expect different reward cases, so a value left over from the row before cannot
// pass. In the last row the robot alone would give 2, but the dinosaur row runs after it and
// leaves 17 with its own panel.
const MarkerCase kRouterCases[] = {
    {"robot", &DummyRobots::RobotBool, nullptr, 2, &PlayerSkinsHandler::RobotRewardPannel},
    {"bull", &DummyRobots::BullBool, nullptr, 3, &PlayerSkinsHandler::BuffaloRewardPannel},
    {"helicopter", &DummyRobots::HelicopterBool, nullptr, 13, &PlayerSkinsHandler::HelicopterRewardPannel},
    {"duck mode", &DummyRobots::DuckModeBool, nullptr, 25, &PlayerSkinsHandler::DuckMissionPannel},
    // The robot row always runs; the next row that matches decides the case.
    {"robot and dinosaur", &DummyRobots::RobotBool, &DummyRobots::DinoBool, 17, &PlayerSkinsHandler::DinoRewardPannel},
};

TEST_F(TriggerRouterTest, AMarkerOpensItsPanelAndSetsItsRewardCase) {
    for (const MarkerCase& c : kRouterCases) {
        SCOPED_TRACE(c.Name);
        DummyRobots& marker = MakeMarker(2);
        marker.*c.First = true;
        if (c.Second != nullptr) {
            marker.*c.Second = true;
        }

        Enter(*marker.GetComponent<SphereCollider>());

        EXPECT_EQ(Hub().RewardCount, c.RewardCount);
        EXPECT_TRUE(Shown(c.Shown));
        Exit(*marker.GetComponent<SphereCollider>());
        EXPECT_FALSE(Shown(c.Shown)) << "leaving closes it";
        // Removes the marker at once, so the next case starts without it in the scene.
        Object::DestroyImmediate(Ref<Object>(&marker.GetGameObject()));
    }
}

TEST_F(TriggerRouterTest, AHelicopterMarkerRecordsItselfAndTheOfferedHelicopter) {
    DummyRobots& marker = MakeMarker(2);
    marker.HelicopterBool = true;

    Enter(*marker.GetComponent<SphereCollider>());

    // The count of 2 given to the marker becomes the hub's helicopter count, and the marker's own
    // object becomes the offered helicopter.
    EXPECT_EQ(Hub().HelicopterCount, 2);
    EXPECT_EQ(Hub().EnviormentHeliCopter, Ref<GameObject>(marker.GetGameObject()));
}

TEST_F(TriggerRouterTest, ABusyHeroOpensNothingButLeavingStillCloses) {
    DummyRobots& marker = MakeMarker(0);
    marker.RobotBool = true;
    // Carrying a stone is what makes the hero busy here; the reward case must then stay at 0 too.
    Hero().isStonePickedUp = true;

    Enter(*marker.GetComponent<SphereCollider>());
    EXPECT_FALSE(Shown(&PlayerSkinsHandler::RobotRewardPannel));
    EXPECT_EQ(Hub().RewardCount, 0);

    // Opened by hand, since the blocked entry did not open it and the exit would otherwise have
    // nothing to close.
    Hub().RobotRewardPannel->SetActive(true);
    Exit(*marker.GetComponent<SphereCollider>());
    EXPECT_FALSE(Shown(&PlayerSkinsHandler::RobotRewardPannel));
}

TEST_F(TriggerRouterTest, AMarkerWithoutItsComponentOnlyClosesThePanels) {
    // Has the marker tag but no DummyRobots, so there are no flags to read: the reward case stays
    // 0 and the panel opened below must end up closed.
    Collider& bare = MakeTrigger("BareMarker", "Robot");
    Hub().RobotRewardPannel->SetActive(true);

    Enter(bare);
    Exit(bare);

    EXPECT_FALSE(Shown(&PlayerSkinsHandler::RobotRewardPannel));
    EXPECT_EQ(Hub().RewardCount, 0);
}

// Both flags must be set in these rows, as the loop below uses Second without a null check. In the
// first row the helicopter opens its panel and the dinosaur, from the other group, sets the case
// to 17. In the second both flags belong to one group, so the bull wins with 3 and the
// helicopter's 13 is never applied.
const MarkerCase kHeroCases[] = {
    {"one row of each group, the second group's last", &DummyRobots::HelicopterBool, &DummyRobots::DinoBool, 17,
     &PlayerSkinsHandler::HelicopterRewardPannel},
    {"the first of group one", &DummyRobots::BullBool, &DummyRobots::HelicopterBool, 3,
     &PlayerSkinsHandler::BuffaloRewardPannel},
};

TEST_F(TriggerRouterTest, TheHerosOwnHandlerAppliesOneRowOfEachMarkerGroup) {
    for (const MarkerCase& c : kHeroCases) {
        SCOPED_TRACE(c.Name);
        DummyRobots& marker = MakeMarker(0);
        marker.*c.First = true;
        marker.*c.Second = true;

        HeroEnters(*marker.GetComponent<SphereCollider>());

        EXPECT_EQ(Hub().RewardCount, c.RewardCount);
        EXPECT_TRUE(Shown(c.Shown));
        // Leaves the marker before it is destroyed, so the hero is not still inside it when the
        // next case begins.
        static_cast<Behaviour&>(Hero()).OnTriggerExit(*marker.GetComponent<SphereCollider>());
        Object::DestroyImmediate(Ref<Object>(&marker.GetGameObject()));
    }
}

TEST_F(TriggerRouterTest, ADummyCarsDoorOffersTheTrafficCarsEntry) {
    GameObject& car = GameObject::Create("Car");
    TrafficCarSpawner& spawner = car.AddComponent<TrafficCarSpawner>();
    spawner.NewTrafficCar = Ref<GameObject>(GameObject::CreateInactive("Drivable"));
    Collider& door = MakeTrigger("Door", "DummyCar");
    // The trigger sits on a child while the spawner is on the car. The handler has to find the car
    // from the door, as the recorded position is the car's transform and not the door's.
    door.GetTransform().SetParent(&car.GetTransform(), false);

    HeroEnters(door);

    EXPECT_EQ(scene_.uiManager->TraficCarPos, Ref<Transform>(car.GetTransform()));
    EXPECT_EQ(scene_.uiManager->DCCTraficCarModel, spawner.NewTrafficCar);
    EXPECT_TRUE(scene_.uiManager->TraficCarEnterButton->IsActiveSelf());
    EXPECT_FALSE(Hub().VehicleRewardPannel->IsActiveSelf());
    EXPECT_TRUE(log().Has(LogLevel::Info, "Trigger"));
}

TEST_F(TriggerRouterTest, ARewardCarOffersItsRewardPanelInstead) {
    Collider& rewardCar = MakeTrigger("RewardCar", "DummyCar");
    // With a CarHandler beside the spawner the reward offer wins: the panel opens with case 1 and
    // the enter button stays hidden, yet the car's transform is still recorded for the UI manager.
    rewardCar.GetGameObject().AddComponent<CarHandler>();
    rewardCar.GetGameObject().AddComponent<TrafficCarSpawner>();

    HeroEnters(rewardCar);

    EXPECT_TRUE(Hub().VehicleRewardPannel->IsActiveSelf());
    EXPECT_EQ(Hub().RewardCount, 1);
    EXPECT_FALSE(scene_.uiManager->TraficCarEnterButton->IsActiveSelf());
    EXPECT_EQ(scene_.uiManager->TraficCarPos, Ref<Transform>(rewardCar.GetTransform()));
    EXPECT_TRUE(log().Has(LogLevel::Info, "Trigger CarHandler"));
}

}  // namespace
