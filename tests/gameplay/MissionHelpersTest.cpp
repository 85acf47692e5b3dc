// The pieces around the missions: marker culling, the distance mission, the mission car and the popups.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckDistance.h"
#include "gameplay/DistanceTracker.h"
#include "gameplay/MissionTrigger.h"
#include "gameplay/PopupPanelManager.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/EngineFixture.h"
#include "world/CarHandler.h"
#include "world/DummyRobots.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using MissionHelpersTest = testing_support::EngineFixture;

// Five objects share one pass, so each rule is seen beside the others. Nearby, a marker comes back
// on unless its body is in use, while an object without a marker keeps the state it had.
TEST_F(MissionHelpersTest, CullingCountsFiftyMetersAsNearAndKeepsMarkersInUseOff) {
    // The marker flag decides whether the object gets a DummyRobots component, and pickedUp is the
    // value that component starts with. The last two fields are the object's own active state
    // before and after the pass.
    struct Case {
        const char* name;
        float distance;
        bool marker;
        bool pickedUp;
        bool startsOn;
        bool onAfterPass;
    };
    const Case cases[] = {
        {"a marker at exactly 50 m comes back", 50.0f, true, false, false, true},
        {"a marker just beyond goes off", 50.5f, true, false, true, false},
        {"a marker whose body is in use stays off", 10.0f, true, true, false, false},
        {"a near object without a marker stays off", 10.0f, false, false, false, false},
        {"a near object without a marker that is on stays on", 10.0f, false, false, true, true},
    };
    GameObject& player = GameObject::Create("Player");
    CheckDistance& culling = GameObject::Create("Culling").AddComponent<CheckDistance>();
    culling.player = Ref<Transform>(&player.GetTransform());
    std::vector<Ref<GameObject>> listed;
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        // The player stays at the origin, so the z coordinate is the distance itself.
        object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, c.distance));
        if (c.marker) {
            object.AddComponent<DummyRobots>().PickedUp = c.pickedUp;
        }
        object.SetActive(c.startsOn);
        listed.emplace_back(object);
    }
    culling.vehicles = listed;

    RunFor(5.9);  // the first pass comes 6 s after start
    // At 5.9 s the marker at 50 m is still off, which shows that the pass, and not the start,
    // switches it on at 6 s.
    EXPECT_FALSE(listed[0]->IsActiveSelf());
    RunFor(0.2);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(listed[i]->IsActiveSelf(), cases[i].onAfterPass);
    }

    // The hub gives the body back: the marker returns at the next pass, 10 s later.
    listed[2]->GetComponent<DummyRobots>()->PickedUp = false;
    // The clock stands at 6.1 s here. This wait ends at 15.9 s, just short of the second pass at
    // 16 s, and the next one ends at 16.2 s, just after it.
    RunFor(9.8);
    EXPECT_FALSE(listed[2]->IsActiveSelf());
    RunFor(0.3);
    EXPECT_TRUE(listed[2]->IsActiveSelf());
}

TEST_F(MissionHelpersTest, TheDistanceTargetIsFiveHundredThenGrowsByAHundredFromWhereTheCarStands) {
    DistanceTracker& tracker = GameObject::Create("Tracker").AddComponent<DistanceTracker>();
    Text& text = GameObject::Create("Text").AddComponent<Text>();
    tracker.distanceCoveredText = Ref<Text>(text);
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 10.0f));
    tracker.carTransform = Ref<Transform>(&car.GetTransform());
    tracker.StartDistanceCount();
    Tick();
    EXPECT_EQ(text.text, " 0.0 / 500 KM m");

    // The car is 133.25 - 10 = 123.25 m from its start. That is an exact tie at one decimal, and
    // it has to round away from zero to read 123.3, since rounding half to even would give 123.2.
    car.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 133.25f));
    Tick();
    EXPECT_EQ(text.text, " 123.3 / 500 KM m");

    // 510 - 10 is exactly 500, so reaching the target counts as passing it. In that same tick the
    // target grows to 600 and the car's position becomes the new start, which is why the next text
    // begins again at 0.0.
    car.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 510.0f));
    Tick();
    EXPECT_FLOAT_EQ(tracker.totalDistance, 600.0f);
    EXPECT_EQ(tracker.startPosition, Vector3(10.0f, 0.0f, 510.0f));
    Tick();
    EXPECT_EQ(text.text, " 0.0 / 600 KM m");

    // Back towards the start: only the straight line counts.
    car.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 410.0f));
    // The start is now at z = 510, so driving back to 410 gives 100: the distance has no sign and
    // no memory of the path.
    Tick();
    EXPECT_FLOAT_EQ(tracker.distanceCovered, 100.0f);
}

TEST_F(MissionHelpersTest, TheRunLevelsStepByOneAndWrapAfterFourAndFive) {
    std::vector<int> ramp;
    // The loop runs until three results are collected, feeding each one back in. Starting from 3
    // it gives 4, then wraps to 0, then 1, so the last level itself is still played before the
    // wrap.
    for (int count = 3; ramp.size() < 3;) {
        count = CarHandler::NextRunLevel(count, CarHandler::kLastMegaRampLevel);
        ramp.push_back(count);
    }
    EXPECT_EQ(ramp, (std::vector<int>{4, 0, 1}));
    std::vector<int> parking;
    // Parking has one level more, so a full round from 0 takes six steps to come back to 0.
    for (int count = 0; parking.size() < 6;) {
        count = CarHandler::NextRunLevel(count, CarHandler::kLastCarParkingLevel);
        parking.push_back(count);
    }
    EXPECT_EQ(parking, (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

// Gravity is off for both bodies, so they stay level. The car's front is at z = 2 and the enemy's
// near side at z = 3, so at 5 m/s they meet after about 0.2 s, well inside the half second that
// runs.
TEST_F(MissionHelpersTest, TheMissionCarPushesARammedEnemyAwayAndHurtsItBy200) {
    GameObject& car = GameObject::Create("MissionCar");
    car.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    car.AddComponent<BoxCollider>().SetSize(Vector3(2.0f, 1.0f, 4.0f));
    Rigidbody& carBody = car.AddComponent<Rigidbody>();
    carBody.SetUseGravity(false);
    carBody.SetMass(1200.0f);
    car.AddComponent<CarHandler>();
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetTag("Enemy");
    enemy.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 3.5f));
    enemy.AddComponent<BoxCollider>().SetSize(Vector3(1.0f, 1.0f, 1.0f));
    Rigidbody& enemyBody = enemy.AddComponent<Rigidbody>();
    enemyBody.SetUseGravity(false);
    enemyBody.SetMass(80.0f);
    vHealthController& health = enemy.AddComponent<vHealthController>();
    health.maxHealth = 1000;
    Tick();
    // The health is set after the first tick, so the ram begins from exactly 1000 whatever
    // start-up does with the field.
    health.currentHealth = 1000.0f;

    carBody.SetVelocity(Vector3(0.0f, 0.0f, 5.0f));
    RunFor(0.5);

    EXPECT_FLOAT_EQ(health.currentHealth, 800.0f);
    // The ram alone could not reach this bound: even a perfectly elastic hit by 1200 kg at 5 m/s
    // gives 80 kg only about 9.4 m/s. With the centres about 2.5 m apart, the extra push is worth
    // roughly 3000 * 2.5 / 80, or 94 m/s.
    EXPECT_GT(enemyBody.GetVelocity().z, 20.0f);  // 3000 N s per meter between the centres, on 80 kg
}

TEST_F(MissionHelpersTest, TheFirstPopupOfANameWinsAndClosingSetsTheTimeScaleToOne) {
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    GameObject& other = GameObject::Create("Other");
    // The object stays inactive until its list is filled, so that the manager already has the
    // panels when it starts and can hide them.
    GameObject& managerObject = GameObject::CreateInactive("Popups");
    PopupPanelManager& popups = managerObject.AddComponent<PopupPanelManager>();
    popups.missionPopups = {{"Race", Ref<GameObject>(first)},
                            {"Race", Ref<GameObject>(second)},
                            {"Boat", Ref<GameObject>(other)},
                            {"Empty", Ref<GameObject>()}};
    managerObject.SetActive(true);
    EXPECT_FALSE(first.IsActiveSelf());  // every panel starts hidden

    popups.ShowPopup("Race");
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
    // Names are compared with their case, and a name that is not found leaves the open panel as it
    // was.
    popups.ShowPopup("race");
    ExpectWarning("No popup found for mission: race");
    EXPECT_TRUE(first.IsActiveSelf());
    // Opening another panel closes the current one, so one panel is visible at a time.
    popups.ShowPopup("Boat");
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(other.IsActiveSelf());

    // Time is stopped first, so the scale of 1 read below must have been set by closing the popup.
    Time::SetTimeScale(0.0f);
    popups.CloseActivePopup();
    EXPECT_FALSE(other.IsActiveSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The entry exists but has no panel, so no panel becomes active and the next close has nothing
    // to act on.
    popups.ShowPopup("Empty");
    EXPECT_FALSE(popups.activePanel.IsValid());
    popups.CloseActivePopup();
    ExpectWarning("No active popup to close.");
}

TEST_F(MissionHelpersTest, AMissionTriggerWithoutAPopupManagerDoesNothing) {
    // Instance is static and may still refer to a manager from earlier, so it is cleared to get
    // the case without one.
    PopupPanelManager::Instance.Reset();
    GameObject& volume = GameObject::Create("Volume");
    volume.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    volume.AddComponent<BoxCollider>().SetIsTrigger(true);
    volume.AddComponent<MissionTrigger>().missionName = "Race";
    GameObject& player = GameObject::Create("Player");
    player.SetTag("Player");
    // The player stands inside the volume from the beginning, so no movement is needed to enter
    // it.
    player.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    player.AddComponent<BoxCollider>();
    player.AddComponent<Rigidbody>().SetUseGravity(false);

    RunFor(0.2);

    EXPECT_FALSE(log().Has(LogLevel::Warning, ""));
    EXPECT_FALSE(log().Has(LogLevel::Error, ""));
}

}  // namespace
