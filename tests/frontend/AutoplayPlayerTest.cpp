/*
 * Installs autoplay scripts on real scenes and checks what they do to the menu, the hero and the
 * vehicles. The tests go from the start-up road and the menu, through single steps such as a walk
 * or a key hold, to whole segments. Each one installs its script, moves the engine clock forward
 * with RunUntil, whose argument is an absolute time, and then reads the player, the scene or the
 * log. States that are over before the script ends are sampled in a loop while it runs.
 */
#include "addon/core/qvThirdPersonController.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleGetOnOff.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "frontend/MainMenuHandler.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/PlayerWallRun.h"
#include "hero/TornadoAbility.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AutoplayPlayerTest : public testing_support::RoadFixture {};

TEST_F(AutoplayPlayerTest, TakesAFirstRunFromTheSplashIntoGamePlayWithinFortySeconds) {
    // Installed before the first scene loads, and still read after GamePlay has come up, so the
    // player has to outlive the scene changes on the way.
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayPlayer::GetStartUpRoadScript());
    SceneManager::LoadScene(0);

    RunUntil(40.0);

    EXPECT_TRUE(player.IsFinished());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
    std::vector<std::string> menuTaps;
    for (const std::string& tap : player.GetTaps()) {
        // Closing taps on the house ad are left out, so the comparison below holds whether or not
        // an ad came up during the run.
        if (tap != "HouseAd/Close") {
            menuTaps.push_back(tap);
        }
    }
    EXPECT_EQ(menuTaps, (std::vector<std::string>{"PlayButton", "NextButton", "DoneButton"}));
    std::optional<double> menuEvent = road.FindAt("FB_MainMenu", 0.0);
    std::optional<double> gamePlay = road.FindAt("scene GamePlay", 0.0);
    // Both times are optional and are dereferenced on the next line, so a missing event has to
    // stop the test here.
    ASSERT_TRUE(menuEvent && gamePlay);
    EXPECT_LT(*menuEvent, *gamePlay);
    // A first run keeps the character's seeded skin through the final choice.
    EXPECT_EQ(PlayerPrefs::GetInt("CharacterCounter"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("0SkinCounter"), 17);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(AutoplayPlayerTest, CannotTapThroughTheLoadingPanel) {
    // The second tap has no delay of its own, so only the loading panel can hold it back. It must
    // still be missing at 11.0 and be there by 12.5, which puts the moment the panel lets taps
    // through between those two times.
    AutoplayPlayer& player = AutoplayPlayer::Install(
        GetEngine(),
        {AutoplayPlayer::Tap("MainMenu", "PlayButton", 0.5f), AutoplayPlayer::Tap("MainMenu", "NextButton", 0.0f)});
    SceneManager::LoadScene("MainMenu");
    RunUntil(2.0);
    ASSERT_EQ(player.GetTaps(), std::vector<std::string>{"PlayButton"});
    MainMenuHandler* menu = FindObjectOfType<MainMenuHandler>();
    ASSERT_TRUE(menu->LoadingPannel->IsActiveSelf());

    RunUntil(11.0);
    EXPECT_EQ(player.GetTaps(), std::vector<std::string>{"PlayButton"}) << "Next lies under the loading panel";
    RunUntil(12.5);
    EXPECT_EQ(player.GetTaps(), (std::vector<std::string>{"PlayButton", "NextButton"}));
    // The list of taps shows that the button was pressed; the open skins panel shows that the menu
    // acted on it.
    EXPECT_TRUE(menu->_CharactersHandler[0].CharacterSkinsPannel->IsActiveSelf());
}

}  // namespace

namespace {

class AutoplayGamePlayTest : public testing_support::RoadFixture {
protected:
    // Leaves the clock at 1.0, which the tests below count on for their absolute times. The null
    // check is an EXPECT because the ASSERT macros work only in functions that return void.
    GameObject& LoadGamePlay() {
        SceneManager::LoadScene("GamePlay");
        RunUntil(1.0);
        GameObject* hero = GameObject::FindWithTag("Player");
        EXPECT_NE(hero, nullptr) << log().Dump();
        return *hero;
    }
};

TEST_F(AutoplayGamePlayTest, WalksTheHeroToAnObjectWithTheStickAndLetsGo) {
    GameObject& hero = LoadGamePlay();
    Vector3 start = hero.GetTransform().GetPosition();
    GameObject& goal = GameObject::Create("Goal");
    // The goal lies 10 units away on the ground, since 6 and 8 are the sides of a 6-8-10 triangle,
    // so the hero has to steer diagonally and cannot pass by standing still.
    goal.GetTransform().SetPosition(start + Vector3{6.0f, 0.0f, 8.0f});
    // The closing wait gives the hero a second to come to rest after the stick is released. That
    // is why the distance checked below, 2.5, is wider than the 1.5 given to the walk.
    AutoplayPlayer& player = AutoplayPlayer::Install(
        GetEngine(), {AutoplayPlayer::WalkTo("GamePlay", AutoplayScripts::kStick, "Goal", 1.5f, 15.0f),
                      AutoplayPlayer::Wait("GamePlay", 1.0f)});

    RunUntil(12.0);

    EXPECT_TRUE(player.IsFinished());
    Vector3 offset = goal.GetTransform().GetPosition() - hero.GetTransform().GetPosition();
    // Height is dropped, so only the distance over the ground counts.
    offset.y = 0.0f;
    EXPECT_LT(offset.magnitude(), 2.5f) << "the hero stops near the goal once the finger lifts";
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(AutoplayGamePlayTest, AWalkToAnObjectThatIsNotThereGivesUpWithAWarning) {
    LoadGamePlay();
    AutoplayPlayer& player = AutoplayPlayer::Install(
        GetEngine(), {AutoplayPlayer::WalkTo("GamePlay", AutoplayScripts::kStick, "Nowhere", 1.5f, 2.0f)});

    // The walk is installed at 1.0 with a limit of 2 seconds, so it should give up at about 3.0, a
    // second before this look.
    RunUntil(4.0);

    EXPECT_TRUE(player.IsFinished());
    ExpectWarning("gave up walking to 'Nowhere'");
    log().Clear();
}

// Coins that vanish when the hero stands on them, as a picked-up bag does: the walk takes each, nearest first.
TEST_F(AutoplayGamePlayTest, AWalkToEachVisitsEveryObjectOfTheNameUntilNoneIsLeft) {
    GameObject& hero = LoadGamePlay();
    const Vector3 start = hero.GetTransform().GetPosition();
    // The coins are made out of order on purpose. Their distances from the start are about 9.1,
    // 5.0 and 7.0, so nearest first means forward offsets 4, 6.5 and 9, while the order of
    // creation would give 9, 4 and 6.5.
    for (Vector3 offset : {Vector3{1.0f, 0.0f, 9.0f}, Vector3{3.0f, 0.0f, 4.0f}, Vector3{2.5f, 0.0f, 6.5f}}) {
        GameObject::Create("Coin").GetTransform().SetPosition(start + offset);
    }
    // The walk aims to come within 0.8 of a coin, inside the radius of 1.0 at which the loop below
    // takes it, so a coin that is reached is also removed.
    AutoplayPlayer& player = AutoplayPlayer::Install(
        GetEngine(), {AutoplayPlayer::WalkToEach("GamePlay", AutoplayScripts::kStick, "Coin", 0.8f, 30.0f)});

    std::vector<float> taken;  // the coins' forward offsets, in the order they were reached
    // The time limit ends the loop if the walk never finishes; the check after it then reports the
    // failure.
    while (!player.IsFinished() && Time::timeAsDouble() < 40.0) {
        RunUntil(Time::timeAsDouble() + 0.1);
        // All transforms are searched and filtered by name, because several coins share the name
        // and each has to be measured against the hero.
        for (Transform* coin : FindObjectsOfType<Transform>()) {
            Vector3 offset = coin->GetPosition() - hero.GetTransform().GetPosition();
            offset.y = 0.0f;
            if (coin->GetGameObject().GetName() == "Coin" && offset.magnitude() < 1.0f) {
                taken.push_back(coin->GetPosition().z - start.z);
                Object::Destroy(Ref<Object>(&coin->GetGameObject()));
            }
        }
    }

    EXPECT_TRUE(player.IsFinished());
    // Exactly three also shows that no coin was recorded twice. It must stop the test on failure,
    // since the next lines index the list.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_NEAR(taken[0], 4.0f, 0.01f);
    EXPECT_NEAR(taken[1], 6.5f, 0.01f);
    EXPECT_NEAR(taken[2], 9.0f, 0.01f);
    // This line in the log tells a walk that ran out of coins from one that ran out of time.
    EXPECT_EQ(log().Count(LogLevel::Info, "Autoplay: no Coin left"), 1);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

TEST_F(AutoplayGamePlayTest, AKeyHoldPressesTheKeyForItsSecondsThenLetsGo) {
    LoadGamePlay();
    // The hold is 1 second after a delay of 0.5. Installed at 1.0, the key should go down at about
    // 1.5 and up at about 2.5, so the looks at 1.4, 1.6, 2.45 and 2.7 lie just either side of both
    // edges.
    AutoplayPlayer& player =
        AutoplayPlayer::Install(GetEngine(), {AutoplayPlayer::HoldKey("GamePlay", KeyCode::RightArrow, 1.0f, 0.5f)});

    RunUntil(1.4);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow)) << "it waits its delay first";
    RunUntil(1.6);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    RunUntil(2.45);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    RunUntil(2.7);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(player.IsFinished());
    // A held key is recorded in the same list as button taps, with "Key " in front of its name.
    EXPECT_EQ(player.GetTaps(), std::vector<std::string>{"Key RightArrow"});
}

// The segment's own road: a rope swing at the tower, a run on the long wall, the keyboard climber along the
// tower's foot and a walk to the tornado, all without a warning.
TEST_F(AutoplayGamePlayTest, TheHeroExtrasSegmentSwingsRunsOnAWallMovesTheClimberAndReachesTheTornado) {
    GameObject& hero = LoadGamePlay();
    const PlayerWallRun* climber = FindObjectOfType<PlayerWallRun>();
    ASSERT_NE(climber, nullptr);
    // A copy of the starting position, since the climber moves during the run and only the
    // difference along x is checked.
    const Vector3 climberStart = climber->GetTransform().GetPosition();
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetHeroExtrasSegment());

    RunUntil(60.0);

    EXPECT_TRUE(player.IsFinished());
    // The swing and the wall run are recognised by their log lines, so the odd spelling must match
    // the logged text. The swing has to finish exactly once, while a building may be detected
    // repeatedly.
    EXPECT_EQ(log().Count(LogLevel::Info, "YOloe Swing DOne"), 1);
    EXPECT_GE(log().Count(LogLevel::Info, "Detect Building"), 1);
    EXPECT_GT(climber->GetTransform().GetPosition().x - climberStart.x, 2.0f) << "right arrow runs along the wall";
    const TornadoAbility* tornado = FindObjectOfType<TornadoAbility>();
    ASSERT_NE(tornado, nullptr);
    Vector3 toTornado = tornado->GetTransform().GetPosition() - hero.GetTransform().GetPosition();
    toTornado.y = 0.0f;
    EXPECT_LT(toTornado.magnitude(), 9.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace

namespace {

class AutoplayRidersTest : public testing_support::RoadFixture {};

// The scripted player walks the hero to the hub's motorbike, mounts it, rides, gets off; then takes the parked
// car's driver's seat and gets out again, on foot and free to move at the end.
TEST_F(AutoplayRidersTest, TheHeroRidesTheMotorbikeAndSitsInTheParkedCar) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(1.0);
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    ASSERT_NE(hub, nullptr) << log().Dump();
    GameObject* hero = hub->SelectedPlayer.Resolve();
    GameObject* bikeObject = GameObject::Find("Motorbike");
    GameObject* car = GameObject::Find("RiderCar");
    ASSERT_TRUE(hero != nullptr && bikeObject != nullptr && car != nullptr) << log().Dump();
    qvMotorcycleRider* rider = hero->GetComponent<qvMotorcycleRider>();
    qvVehicleRider* carRider = hero->GetComponent<qvVehicleRider>();
    const qvVehicleAssistant* assistant = car->GetComponent<qvVehicleAssistant>();
    ASSERT_TRUE(rider != nullptr && carRider != nullptr && assistant != nullptr);
    const Vector3 bikeStart = bikeObject->GetTransform().GetPosition();
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetRidersSegment());

    bool rode = false;
    float bikeTravel = 0.0f;
    bool seatedInCar = false;
    // Riding and sitting are over by the time the script ends, so they are looked for every 0.1
    // seconds while it runs. The loop stops at the end of the script or at 60 seconds.
    for (double t = 1.0; t < 60.0 && !player.IsFinished(); t += 0.1) {
        RunUntil(t);
        if (rider->riderState == qvMotorcycleRider::MotorcycleRidingState::Riding) {
            rode = true;
            // While riding, the hero must hang under the seat of the entry point in use; after
            // getting off, the parent must be null again.
            EXPECT_EQ(hero->GetTransform().GetParent(), rider->GetEntryPoint()->seat.Resolve());
            // Keeps the furthest distance from the start, so a ride that turns back still counts.
            // It is measured only while the hero rides, so a bike that moves by itself adds
            // nothing.
            bikeTravel = std::max(bikeTravel, (bikeObject->GetTransform().GetPosition() - bikeStart).magnitude());
        }
        if (carRider->VehicleRiderState() == qvVehicleRider::RiderState::Riding) {
            seatedInCar = true;
            EXPECT_TRUE(assistant->IsOnAction());
        }
    }

    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(rode);
    EXPECT_GT(bikeTravel, 3.0f);
    EXPECT_TRUE(seatedInCar);
    // From here on the hero must be fully released: neither rider active, no parent, the car's
    // assistant idle, movement unlocked and the body under physics again. Any one of these left
    // over would keep him tied to a vehicle or unable to move normally.
    EXPECT_EQ(rider->riderState, qvMotorcycleRider::MotorcycleRidingState::None);
    EXPECT_EQ(carRider->VehicleRiderState(), qvVehicleRider::RiderState::None);
    EXPECT_EQ(hero->GetTransform().GetParent(), nullptr);
    EXPECT_FALSE(assistant->IsOnAction());
    const qvThirdPersonController* controller = hero->GetComponent<qvThirdPersonController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->lockMovement);
    EXPECT_FALSE(hero->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
