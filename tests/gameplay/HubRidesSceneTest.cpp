// The motorbike and the helicopter of the shipped gameplay scene, driven through the hub: placing the bike in
// front of the hero, mounting with the virtual "EnterBike" press, getting off, crashing, an early exit with the
// entry's timed steps still pending, and the hero landing on its feet after the helicopter.
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleRiderShooter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using RidingState = qvMotorcycleRider::MotorcycleRidingState;

// Each test begins one second into the scene with the hub, its selected hero, the bike and the
// hero's rider at hand. A fatal failure in SetUp keeps the test body from running, which is why
// the tests use these pointers without checking them.
class HubRidesSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        SceneManager::LoadScene("GamePlay");
        RunFor(1.0);
        hub = PlayerSkinsHandler::Instance.Resolve();
        ASSERT_NE(hub, nullptr) << log().Dump();
        hero = hub->SelectedPlayer.Resolve();
        bike = hub->MotorbikePrefab.Resolve();
        // Both pointers are checked before the hero is asked for its rider component.
        ASSERT_TRUE(hero != nullptr && bike != nullptr);
        rider = hero->GetComponent<qvMotorcycleRiderShooter>();
        ASSERT_NE(rider, nullptr);
        ASSERT_TRUE(rider->IsAvailable());
    }

    // An unset or destroyed reference counts as hidden. The object's own switch is read, so an
    // inactive parent makes no difference.
    [[nodiscard]] bool Shown(const Ref<GameObject>& object) const { return object.IsValid() && object->IsActiveSelf(); }

    PlayerSkinsHandler* hub = nullptr;
    GameObject* hero = nullptr;
    GameObject* bike = nullptr;
    qvMotorcycleRiderShooter* rider = nullptr;
};

TEST_F(HubRidesSceneTest, TheSpawnPutsTheBikeInFrontOfTheHeroWhoMountsItWithTheEnterPress) {
    hero->GetTransform().SetPosition(Vector3(80.0f, 0.0f, 0.0f));
    Tick();
    const Transform& pose = hero->GetTransform();
    // The expected spot is worked out before the spawn, MotorCycle_SpawnDistance along the hero's
    // forward, so that later movement of the hero cannot shift it.
    const Vector3 expected = pose.GetPosition() + pose.GetForward() * hub->MotorCycle_SpawnDistance;

    hub->SpawnMotorbike();

    EXPECT_NEAR((bike->GetTransform().GetPosition() - expected).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(hub->MotorbikeBool);
    EXPECT_TRUE(Shown(hub->MotorCycleCanvas));
    EXPECT_FALSE(Shown(hub->PlayerCanvas));
    EXPECT_FALSE(Shown(hub->MotorCycleExitButton));
    EXPECT_TRUE(rider->isVehicleWeaponMode);
    EXPECT_EQ(rider->riderState, RidingState::None) << "the press comes half a second later";

    // Counted from the spawn, the checks fall at 0.6 s, after the press at half a second, at 2.1
    // s, when the hero rides and the exit button is up, and at 3.1 s, when the camera offset has
    // reached 25.
    RunFor(0.6);
    EXPECT_NE(rider->riderState, RidingState::None) << log().Dump();
    RunFor(1.5);
    EXPECT_TRUE(Shown(hub->MotorCycleExitButton));
    EXPECT_EQ(rider->riderState, RidingState::Riding);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hub->_vThirdPersonCamera->offsetMouse.y, 25.0f) << "the riding camera after 3 s";

    hub->ExitMotorCycle();
    // Getting off takes time as well, so the rider's state and the camera offset are read only
    // after this wait.
    RunFor(2.5);

    EXPECT_EQ(rider->riderState, RidingState::None);
    EXPECT_FALSE(hub->MotorbikeBool);
    EXPECT_TRUE(Shown(hub->PlayerCanvas));
    EXPECT_FALSE(Shown(hub->MotorCycleCanvas));
    EXPECT_FLOAT_EQ(hub->_vThirdPersonCamera->offsetMouse.y, 0.0f);
    EXPECT_TRUE(bike->IsActiveSelf()) << "the bike stays where the hero left it";
}

// The exit comes one second after the spawn, before the entry has shown its exit button or moved
// the camera. Those two steps still happen, seen here at 2.2 s and 3.2 s from the spawn, while
// MotorbikeBool stays false.
TEST_F(HubRidesSceneTest, AnEarlyExitStillGetsTheEntrysPendingButtonAndCamera) {
    hub->SpawnMotorbike();
    RunFor(1.0);
    hub->ExitMotorCycle();
    EXPECT_FALSE(Shown(hub->MotorCycleExitButton));
    EXPECT_FALSE(hub->SpwanRobotBool);
    EXPECT_FALSE(hub->BuffaloSpawnBool);

    RunFor(1.2);
    EXPECT_TRUE(Shown(hub->MotorCycleExitButton)) << "the exit button's timed show is not cancelled";
    RunFor(1.0);
    EXPECT_FLOAT_EQ(hub->_vThirdPersonCamera->offsetMouse.y, 25.0f) << "nor is the riding camera";
    EXPECT_FALSE(hub->MotorbikeBool);
}

TEST_F(HubRidesSceneTest, ACrashGivesTheControlsBackButKeepsTheOtherSpawnButtonsHidden) {
    hub->SpawnMotorbike();
    // After 3.5 s the entry's timed steps are over, so none of them can interfere with what the
    // crash changes.
    RunFor(3.5);
    for (const Ref<GameObject>& button : {hub->SpwanBullButton, hub->GorillaButton, hub->HelicopterButton}) {
        // The buttons are switched on by hand so that finding them hidden afterwards is the work
        // of the crash.
        button->SetActive(true);
    }

    hub->CrashMotorCycle();

    EXPECT_FALSE(hub->MotorbikeBool);
    EXPECT_TRUE(Shown(hub->PlayerCanvas));
    EXPECT_FALSE(Shown(hub->MotorCycleCanvas));
    for (const Ref<GameObject>& button : {hub->SpwanBullButton, hub->GorillaButton, hub->HelicopterButton}) {
        EXPECT_FALSE(Shown(button));
    }
    // IsInvoking reports a delayed call that is still waiting, so both lines can be checked at
    // once without letting time run.
    EXPECT_FALSE(hub->IsInvoking("BikeExitCamera")) << "a crash keeps the camera as it is";
    EXPECT_TRUE(hub->IsInvoking("SpwanBikeButtonDelay"));
}

TEST_F(HubRidesSceneTest, TheFreeHelicopterTakesTheHeroAndSetsItDownOnItsFeet) {
    // After a ride on the motorbike, at the free helicopter's marker, whose trigger opens the helicopter panel.
    hub->SpawnMotorbike();
    RunFor(3.5);
    hub->ExitMotorCycle();
    RunFor(2.5);
    ASSERT_EQ(rider->riderState, RidingState::None);
    hero->GetTransform().SetPosition(Vector3(150.0f, 0.0f, 7.5f));
    // The hero was moved by setting its position, so the trigger needs some running time to notice
    // it.
    RunFor(0.5);
    ASSERT_TRUE(hub->EnviormentHeliCopter.IsValid());

    hub->SpawnHelicopter();
    RunFor(1.0);
    EXPECT_TRUE(hub->HelicopterSpawnBool);
    // While flying, the hero is switched off and hangs under the helicopter's transform, so it is
    // carried along.
    EXPECT_FALSE(hero->IsActiveSelf());

    EXPECT_EQ(hero->GetTransform().GetParent(), &hub->InstantiatedHelicopter->GetTransform());

    hub->DisableSpwanHelicopter();
    EXPECT_FALSE(hub->HelicopterSpawnBool);
    EXPECT_TRUE(hub->EnviormentHeliCopter->IsActiveSelf()) << "the marker is given back";
    // The hero is given a moment to settle before the walking input starts.
    RunFor(0.5);
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);  // and walks off
    RunFor(3.0);
    // The axis keeps its value until it is set again, so it is returned to zero once the walk is
    // done.
    CrossPlatformInputManager::SetAxis("Vertical", 0.0f);

    EXPECT_TRUE(hero->IsActiveSelf());
    // The hero has to be detached again, or it would go on following the helicopter. The height
    // check then shows that after three seconds of walking it is on the ground at y = 0, neither
    // left in the air nor sunk below it.
    EXPECT_EQ(hero->GetTransform().GetParent(), nullptr);
    EXPECT_NEAR(hero->GetTransform().GetPosition().y, 0.0f, 0.2f) << log().Dump();
}

}  // namespace
