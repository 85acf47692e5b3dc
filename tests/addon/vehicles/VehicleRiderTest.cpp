// The car rider and the vehicle assistant on the shipped hero and parked car: boarding by key, getting out, the
// seat states, the traffic-car entry handing its car over, a wreck's riders, and the head turn while seated.
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/vehicles/qvVehicleAssistant.h"
#include "addon/vehicles/qvVehicleRiderShooter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/HeadTrack.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"
#include "world/TrafficCarSpawner.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using RiderState = qvVehicleRider::RiderState;

// Runs against the loaded scene instead of objects built by hand, so the tests depend on the names
// "GamePlay" and "RiderCar" and on the car having a single entry with a single seat.
class VehicleRiderTest : public testing_support::EngineFixture {
protected:
    // Loads the scene afresh and looks up all four pointers again. They belong to the current
    // scene only, so a test that calls this a second time must not keep older copies.
    void SetUp() override {
        SceneManager::LoadScene("GamePlay");
        // Gives the scene time to start before the skins handler is asked for the selected hero.
        RunFor(1.0);
        const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
        ASSERT_NE(hub, nullptr) << log().Dump();
        hero = hub->SelectedPlayer.Resolve();
        car = GameObject::Find("RiderCar");
        ASSERT_TRUE(hero != nullptr && car != nullptr);
        rider = hero->GetComponent<qvVehicleRiderShooter>();
        assistant = car->GetComponent<qvVehicleAssistant>();
        ASSERT_TRUE(rider != nullptr && assistant != nullptr && rider->IsAvailable());
    }

    // One tick sees the key down and a second sees it released, so a later call counts as a new
    // press and not as a key still held.
    void PressKey(KeyCode key) {
        InputDriver::PressKey(key);
        Tick();
        InputDriver::ReleaseKey(key);
        Tick();
    }

    // Places the hero 2.5 m to the side of the car, presses the key and waits out the entry, so
    // the caller begins with a seated rider. It returns void because a fatal gtest assertion needs
    // that.
    void BoardByKey() {
        hero->GetTransform().SetPosition(car->GetTransform().GetPosition() + Vector3(-2.5f, 0.0f, 0.0f));
        PressKey(KeyCode::F);
        RunFor(1.0);
        ASSERT_EQ(rider->VehicleRiderState(), RiderState::Riding) << log().Dump();
    }

    // Returns a reference into the assistant's own list, so each call shows the seat as it is at
    // that moment.
    [[nodiscard]] const VehicleEntrySeat& DriverSeat() const { return assistant->entryList[0].seatList[0]; }

    // Getting in takes away several things at once. Each one is checked because a single leftover,
    // such as a seat as parent or a kinematic body, would still leave the hero unable to walk.
    [[nodiscard]] bool IsHeroFree() const {
        const qvThirdPersonController* controller = hero->GetComponent<qvThirdPersonController>();
        return hero->GetTransform().GetParent() == nullptr && !controller->lockMovement &&
               !hero->GetComponent<qvThirdPersonInput>()->lockInput && !hero->GetComponent<Rigidbody>()->IsKinematic();
    }

    GameObject* hero = nullptr;
    GameObject* car = nullptr;
    qvVehicleRiderShooter* rider = nullptr;
    qvVehicleAssistant* assistant = nullptr;
};

TEST_F(VehicleRiderTest, TheHeroTakesTheDriversSeatThroughTheDoorAndGetsOutAtItsExitPoint) {
    hero->GetTransform().SetPosition(car->GetTransform().GetPosition() + Vector3(-2.5f, 0.0f, 0.0f));
    PressKey(KeyCode::F);
    // Rider and seat pass through matching states, Enter, then Riding or Occupied, then Exit, and
    // back to None. The two must change together, so both are read at each stage.
    EXPECT_EQ(rider->VehicleRiderState(), RiderState::Enter);
    EXPECT_EQ(DriverSeat().seatState, VehicleSeatState::Enter);
    EXPECT_FALSE(assistant->IsOnAction()) << "nobody sits yet";
    // The player counts as on board from the start of the entry, whereas IsOnAction waits until
    // somebody sits.
    EXPECT_TRUE(assistant->isPlayerOnBoard);

    RunFor(1.0);
    EXPECT_EQ(rider->VehicleRiderState(), RiderState::Riding);
    EXPECT_EQ(DriverSeat().seatState, VehicleSeatState::Occupied);
    EXPECT_EQ(DriverSeat().rider, Ref<qvVehicleRider>(rider));
    EXPECT_TRUE(assistant->IsOnAction());
    EXPECT_EQ(hero->GetTransform().GetParent(), DriverSeat().seat.Resolve());
    // The left hand is steered to the grip point that the seat supplies, so the goal must match
    // that transform exactly.
    EXPECT_EQ(hero->GetComponent<Animator>()->GetIKPosition(AvatarIKGoal::LeftHand),
              DriverSeat().ikLeftHand->GetPosition());

    PressKey(KeyCode::F);
    EXPECT_EQ(rider->VehicleRiderState(), RiderState::Exit);
    EXPECT_EQ(DriverSeat().seatState, VehicleSeatState::Exit);
    RunFor(1.0);

    EXPECT_EQ(rider->VehicleRiderState(), RiderState::None);
    EXPECT_EQ(DriverSeat().seatState, VehicleSeatState::None);
    EXPECT_FALSE(DriverSeat().rider.IsValid());
    EXPECT_FALSE(assistant->IsOnAction());
    EXPECT_TRUE(IsHeroFree());
    const Vector3 exitPoint = assistant->entryList[0].exitCheckPoint->GetPosition();
    // Only the ground position is compared, to within 5 cm; the height is left out.
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, exitPoint.x, 0.05f);
    EXPECT_NEAR(hero->GetTransform().GetPosition().z, exitPoint.z, 0.05f);
}

TEST_F(VehicleRiderTest, BoardingIsRefusedForAnEntryTheVehicleDoesNotHaveAndForATakenSeat) {
    // Entries are counted from zero, so index 1 is just past the only one and -1 lies before it.
    // Both calls must return false and leave the seat free, since the boarding below still has to
    // succeed.
    EXPECT_FALSE(assistant->EnterEntry(1, Ref<qvVehicleRider>(rider)));
    EXPECT_FALSE(assistant->EnterEntry(-1, Ref<qvVehicleRider>(rider)));
    BoardByKey();

    GameObject& other = GameObject::Create("Passenger");
    qvVehicleRider& second = other.AddComponent<qvVehicleRider>();
    EXPECT_FALSE(assistant->EnterEntry(0, Ref<qvVehicleRider>(&second))) << "the only seat is taken";
    EXPECT_FALSE(assistant->HasEmptySeat());
}

TEST_F(VehicleRiderTest, InterruptEndsTheRideAtOnce) {
    BoardByKey();

    // No tick runs between this call and the checks, so leaving the seat, unlocking the hero and
    // clearing the vehicle must all happen inside the call, without the timed exit.
    rider->Interrupt();

    EXPECT_EQ(rider->VehicleRiderState(), RiderState::None);
    EXPECT_FALSE(rider->isOnAction);
    EXPECT_FALSE(rider->vehicleAssistant.IsValid());
    EXPECT_EQ(DriverSeat().seatState, VehicleSeatState::None);
    EXPECT_TRUE(IsHeroFree());
}

// One row for each way a car can treat its rider when it is wrecked. The two middle flags describe
// the moment just after the wreck, and the last one the state once the destroy delay has passed.
struct WreckCase {
    const char* Name;
    qvVehicleAssistant::qvRiderBehaviourOnVehicleDestroy behaviour;
    bool destroySelf;
    bool lockedRightAfter;  // the rider's own input lock straight after the wreck
    bool seatedRightAfter;
    bool carRemoved;
};

// Every row asks for the car to destroy itself, so the last one also shows that DontDestroy
// outweighs destroySelf: the car stays and the rider keeps both seat and input.
const WreckCase kWreckCases[] = {
    {"None keeps the hero locked in until the wreck goes, then puts it out",
     qvVehicleAssistant::qvRiderBehaviourOnVehicleDestroy::None, true, true, true, true},
    {"an instant exit puts the hero out at once",
     qvVehicleAssistant::qvRiderBehaviourOnVehicleDestroy::DestroyAndInstantExit, true, false, false, true},
    {"DontDestroy leaves the wreck and its rider", qvVehicleAssistant::qvRiderBehaviourOnVehicleDestroy::DontDestroy,
     true, false, true, false},
};

TEST_F(VehicleRiderTest, AWreckedCarNeverTakesItsRiderWithItOrLeavesItLocked) {
    for (const WreckCase& c : kWreckCases) {
        SCOPED_TRACE(c.Name);
        // Each row needs an unharmed car and a free hero, and the row before has used both up.
        SetUp();
        BoardByKey();
        assistant->destroySelf = c.destroySelf;
        assistant->riderBehaviourOnVehicleDestroy = c.behaviour;

        assistant->TakeDamage(DamageRecord(1000));
        // A single tick separates what happens at once from what waits for the delay. An instant
        // exit must already be done here, while None still holds the hero locked in its seat.
        Tick();
        EXPECT_EQ(rider->lockInput, c.lockedRightAfter);
        EXPECT_EQ(rider->VehicleRiderState() == RiderState::Riding, c.seatedRightAfter);

        // Half a second beyond the car's own delay, so the removal is over whatever delay the
        // scene has set.
        RunFor(assistant->destroyDelay + 0.5);
        ASSERT_NE(GameObject::Find(hero->GetName()), nullptr) << "the hero outlives the car";
        EXPECT_EQ(GameObject::Find("RiderCar") == nullptr, c.carRemoved);
        // With the wreck still standing the hero remains seated, so being free is expected only
        // where the car is gone.
        if (c.carRemoved) {
            EXPECT_TRUE(IsHeroFree());
            EXPECT_EQ(rider->VehicleRiderState(), RiderState::None);
        }
    }
}

struct TurnCase {
    const char* Name;
    float heading;  // degrees
    float lookYaw;  // degrees
    // Signed: positive turns to the right of the heading, negative to the left.
    float expected;
};

// The turn is the look yaw minus the heading, folded into half a circle and then limited to 80
// degrees either way. From 358 to 2 the plain difference is -356, which folds to 4; from 10 to 250
// it is 240, which folds to -120 and stops at -80.
const TurnCase kTurnCases[] = {
    {"a look just past north from just before it turns a little right", 358.0f, 2.0f, 4.0f},
    {"a look just before north from just past it turns a little left", 2.0f, 358.0f, -4.0f},
    {"straight ahead", 90.0f, 90.0f, 0.0f},
    {"far right stops at the head track's limit", 0.0f, 120.0f, 80.0f},
    {"far left across north stops at the other limit", 10.0f, 250.0f, -80.0f},
};

TEST_F(VehicleRiderTest, TheSeatedHeadTurnTakesTheShorterWayRoundWithinItsLimits) {
    HeadTrack* track = hero->GetComponent<HeadTrack>();
    ASSERT_NE(track, nullptr);
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.Name);
        hero->GetTransform().SetRotation(Quaternion::Euler(0.0f, c.heading, 0.0f));
        // The look point starts from the head and lies level with it, so its direction is exactly
        // the yaw of the row. The hero is turned first because the head point is read from the
        // turned body.
        track->currentLookPosition =
            rider->HeadPoint() + Quaternion::Euler(0.0f, c.lookYaw, 0.0f) * Vector3::forward * 5.0f;

        rider->UpdateHeadTrackAngle();

        EXPECT_NEAR(rider->RotationMagnitude(), c.expected, 0.01f);
    }
}

TEST_F(VehicleRiderTest, TheTrafficCarEntrySeatsTheHeroInTheDrivenCopyAndItsExitPutsItOut) {
    UIManager* cars = UIManager::instance.Resolve();
    GameObject* traffic = GameObject::Find("TrafficCar2");
    ASSERT_TRUE(cars != nullptr && traffic != nullptr);
    hero->GetTransform().SetPosition(traffic->GetTransform().GetPosition() + Vector3(-3.0f, 0.0f, 0.0f));
    // The manager's fields are filled in by hand for the chosen traffic car, and the button is
    // switched on, before the press that relies on them.
    cars->TraficCarPos = Ref<Transform>(traffic->GetTransform());
    cars->DCCTraficCarModel = traffic->GetComponent<TrafficCarSpawner>()->NewTrafficCar;
    cars->PickedTraficCarModel = Ref<GameObject>(traffic);
    cars->TraficCarEnterButton->SetActive(true);
    testing_support::UiDriver ui(GetEngine());

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/TraficCarEnterButton"));
    RunFor(1.5);

    // Read only after the entry has run, because the hero ends up in this car and not in the
    // traffic car it walked up to.
    const GameObject* driven = cars->CurrentDccCar.Resolve();
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(rider->VehicleRiderState(), RiderState::Riding);
    EXPECT_EQ(rider->vehicleAssistant, Ref<qvVehicleAssistant>(driven->GetComponent<qvVehicleAssistant>()));
    // The hero hangs under a seat somewhere inside the car, so any depth of parenting counts.
    EXPECT_TRUE(hero->GetTransform().IsChildOf(driven->GetTransform()));

    ASSERT_TRUE(ui.PressButton("CarEntryCanvas/DCCCarExitButton"));
    RunFor(1.0);

    EXPECT_EQ(rider->VehicleRiderState(), RiderState::None);
    EXPECT_TRUE(IsHeroFree());
    // Neither entry nor exit may log a warning, which also catches trouble that leaves the final
    // state looking right.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
