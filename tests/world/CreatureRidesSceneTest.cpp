// Each body of the shipped gameplay scene taken from the hub, driven a few seconds by the stick and given back.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"
#include "world/BuffaloController.h"
#include "world/HelicopterController.h"
#include "world/WakeGenerator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads the gameplay scene for each test and works through its hub: set the reward flag of a body,
// call its spawn method, let frames run, then resolve the instance the hub holds. The body is
// driven by the shared input axes and buttons and handed back with the matching disable call. The
// six walking and swimming bodies share one table-driven test, while the helicopter and the boat
// have their own because their checks differ.
class CreatureRidesSceneTest : public testing_support::EngineFixture {
protected:
    // The hub is looked up only after a second of frames, which gives the loaded scene time to
    // start. A fatal failure here makes the test framework skip the test body, so the tests use
    // hub without checking it again.
    void SetUp() override {
        SceneManager::LoadScene("GamePlay");
        RunFor(1.0);
        hub = PlayerSkinsHandler::Instance.Resolve();
        ASSERT_NE(hub, nullptr) << log().Dump();
    }
    // Runs even when an ASSERT stops a test in mid-drive, where the stick would otherwise stay at
    // 1. The base version has to be called by hand because this one overrides it.
    void TearDown() override {
        CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
        EngineFixture::TearDown();
    }

    // The stick held forward for `seconds`, then let go.
    void Drive(double seconds) {
        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
        RunFor(seconds);
        CrossPlatformInputManager::SetAxis("Vertical", 0.0f);
    }

    // Owned by the loaded scene, not by the fixture.
    PlayerSkinsHandler* hub = nullptr;
};

// One row of the ride test. Plain function pointers are enough because the lambdas in the table
// capture nothing and get the hub as their argument.
struct BodyCase {
    const char* Name;
    void (*take)(PlayerSkinsHandler&);
    // Resolved only after the spawn, and null if the hub made no instance.
    GameObject* (*body)(PlayerSkinsHandler&);
    void (*giveBack)(PlayerSkinsHandler&);
    // Reads the hub's own flag, which is checked apart from the instance: true during the ride and
    // false once the body is given back.
    bool (*spawned)(const PlayerSkinsHandler&);
};

// The last three rows go through the same SpawnCrocodile call and share its instance and flag.
// CrocodileCount selects the animal: 0 is the dolphin, 1 the crocodile and 2 the shark.
const BodyCase kBodies[] = {
    {"bull",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnBull = true;
         h.SpawnBull();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedBuffalo.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanBull(); },
     [](const PlayerSkinsHandler& h) { return h.BuffaloSpawnBool; }},
    {"gorilla",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnGorilla = true;
         h.SpawnGorilla();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedGorilla.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanGorilla(); },
     [](const PlayerSkinsHandler& h) { return h.GorillaSpawnBool; }},
    {"robot",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnRobot = true;
         h.SpawnRobot();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedRobot.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanRobot(); },
     [](const PlayerSkinsHandler& h) { return h.SpwanRobotBool; }},
    {"dolphin",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnCrocodile = true;
         // Set in each of these rows, so a row does not depend on what an earlier ride left in the
         // counter.
         h.CrocodileCount = 0;
         h.SpawnCrocodile();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedCrocodile.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanCrocodile(); },
     [](const PlayerSkinsHandler& h) { return h.CrocodileSpawnBool; }},
    {"crocodile",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnCrocodile = true;
         h.CrocodileCount = 1;
         h.SpawnCrocodile();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedCrocodile.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanCrocodile(); },
     [](const PlayerSkinsHandler& h) { return h.CrocodileSpawnBool; }},
    {"shark",
     [](PlayerSkinsHandler& h) {
         h.RewardVideo_SpawnCrocodile = true;
         h.CrocodileCount = 2;
         h.SpawnCrocodile();
     },
     [](PlayerSkinsHandler& h) { return h.InstantiatedCrocodile.Resolve(); },
     [](PlayerSkinsHandler& h) { h.DisableSpwanCrocodile(); },
     [](const PlayerSkinsHandler& h) { return h.CrocodileSpawnBool; }},
};

// The rows run one after another in the same scene with the same hub, so a body that is not
// properly given back would also upset the rows after it.
TEST_F(CreatureRidesSceneTest, EachBodyTakenFromTheHubGoesWhereTheStickSaysAndIsGivenBack) {
    for (const BodyCase& c : kBodies) {
        SCOPED_TRACE(c.Name);
        c.take(*hub);
        RunFor(0.5);
        GameObject* body = c.body(*hub);
        ASSERT_NE(body, nullptr) << log().Dump();
        ASSERT_TRUE(c.spawned(*hub));
        // Taken after half a second of settling, so that the spawn itself is not counted as
        // movement by the stick.
        const Vector3 start = body->GetTransform().GetPosition();

        CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
        RunFor(2.0);
        // The robot walks at about a metre a second once it is up to speed: half a metre shows the stick moves it.
        EXPECT_GT((body->GetTransform().GetPosition() - start).magnitude(), 0.5f) << "the stick moves the body";
        // Null for a body without this controller, in which case the row checks movement only.
        if (const BuffaloController* animal = body->GetComponent<BuffaloController>()) {
            EXPECT_TRUE(animal->isRunning);
            EXPECT_TRUE(animal->BuffaloAnimator->GetBool("isWalking")) << "its animator walks with the stick";
        }
        // Released before the hand-over, so the stick does not go on to drive the hero or the next
        // body.
        CrossPlatformInputManager::SetAxis("Vertical", 0.0f);

        c.giveBack(*hub);
        RunFor(1.0);
        EXPECT_FALSE(c.spawned(*hub));
    }
    // Counts over the whole run, so a warning from any one of the rides fails the test here.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// Goes through a full flight: engine up, climb, pitch, engine cut, fall, hand back.
TEST_F(CreatureRidesSceneTest, TheHelicopterClimbsOnItsEngineAndComesDownWhenItIsCut) {
    hub->RewardVideo_SpawnHelicopter = true;
    hub->SpawnHelicopter();
    RunFor(0.5);
    GameObject* helicopter = hub->InstantiatedHelicopter.Resolve();
    ASSERT_NE(helicopter, nullptr);
    const HelicopterController* flight = helicopter->GetComponent<HelicopterController>();

    CrossPlatformInputManager::SetButtonDown("Mouse X");
    RunFor(1.0);
    CrossPlatformInputManager::SetButtonUp("Mouse X");
    // No frame runs between the release and this read, so the full force was already reached while
    // the button was held.
    EXPECT_FLOAT_EQ(flight->GetEngineForce(), HelicopterController::kMaxEngineForce);
    // The button is up during these two seconds. The climb therefore shows that the engine keeps
    // its force after the release.
    RunFor(2.0);
    const float top = helicopter->GetTransform().GetPosition().y;
    EXPECT_GT(top, 3.0f);
    EXPECT_FALSE(flight->IsOnGround);
    Drive(1.0);
    // Drive has already set the axis back to 0, but no frame has run since, so the tilt is still
    // that of the last driven frame.
    EXPECT_GT(flight->tilt.y, 5.0f) << "pitched forward by the stick in the air";

    CrossPlatformInputManager::SetButtonDown("Mouse Y");
    RunFor(1.0);
    CrossPlatformInputManager::SetButtonUp("Mouse Y");
    RunFor(4.0);
    // A helicopter already resting on the ground would have a vertical speed near 0, so this
    // expects it to be still on its way down.
    EXPECT_LT(helicopter->GetComponent<Rigidbody>()->GetVelocity().y, 0.0f) << "falling once the engine is cut";

    hub->DisableSpwanHelicopter();
    // Read straight after the call without a frame between, so the hub has to clear the flag
    // inside the call.
    EXPECT_FALSE(hub->HelicopterSpawnBool);
    EXPECT_FLOAT_EQ(flight->GetEngineForce(), 0.0f);
}

// The second ride is the point of the loop: lines left from the first would add up to four instead
// of two.
TEST_F(CreatureRidesSceneTest, TheBoatKeepsTwoWakeLinesRideAfterRide) {
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        hub->RewardVideo_SpawnBoat = true;
        hub->SpawnBoat();
        RunFor(0.5);
        GameObject* boat = hub->InstantiatedBoat.Resolve();
        ASSERT_NE(boat, nullptr);
        const WakeGenerator* wake = boat->GetComponent<WakeGenerator>();
        ASSERT_NE(wake, nullptr);
        EXPECT_EQ(wake->wakes[0].lines.size(), 2u);
        EXPECT_EQ(wake->_lrs.size(), 2u);

        hub->DisableSpwanBoat();
        RunFor(0.5);
        EXPECT_FALSE(hub->BoatSpawnBool);
        // The wake component is read after the boat was given back, so the boat has to be put
        // aside and not destroyed. Its list of renderers must still be emptied.
        EXPECT_TRUE(wake->_lrs.empty());
    }
}

}  // namespace
