/*
 * Checks what the hero sets up in its start step and how its movement watchdog, eye laser, sprint
 * and layer test behave. The base fixture loads a scene and ticks once so that the start step has
 * run; LaserTest extends it with beam and fire templates. Input goes through the static
 * CrossPlatformInputManager, and results are read from the hero's public fields, the log and the
 * objects in the scene. Delayed effects are reached by running frames or seconds, so the number of
 * ticks matters in the timing tests.
 */
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "hero/FootCollider.h"
#include "hero/TouchJoystick.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::GameplaySceneBuilder;

namespace {

class SuperHero_CharacterControllerTest : public testing_support::EngineFixture {
protected:
    // The selected hero after its start step.
    SuperHero_CharacterController& StartHero(const GameplaySceneBuilder::Options& options = {}) {
        scene_ = GameplaySceneBuilder::Load(options);
        Tick();
        return *scene_.heroes[0].controller;
    }

    GameplaySceneBuilder::Scene scene_;
};

TEST_F(SuperHero_CharacterControllerTest, StartBindsTheHubTheUiManagerTheBonesAndItsOwnTransform) {
    SuperHero_CharacterController& hero = StartHero();

    EXPECT_EQ(SuperHero_CharacterController::instance, Ref<SuperHero_CharacterController>(hero));
    EXPECT_EQ(hero._PlayerSkinsHandler, scene_.hub);
    EXPECT_EQ(hero._UIManager, scene_.uiManager);
    ASSERT_TRUE(hero.head.IsValid());
    EXPECT_EQ(hero.head->GetName(), "Head");
    EXPECT_EQ(hero.RightHand->GetName(), "RightHand");
    EXPECT_EQ(hero.RightFoot->GetName(), "RightFoot");
    EXPECT_EQ(hero.player, Ref<Transform>(hero.GetTransform()));
    EXPECT_EQ(hero._rigidbody, Ref<Rigidbody>(hero.GetComponent<Rigidbody>()));
    EXPECT_TRUE(hero._rigidbody.IsValid());
}

// Built and Bone are pointers to members, so hero.*c.Built picks the field for the row and one
// loop covers both limbs. Name is both the trace label and the expected object name.
struct LimbBoxCase {
    const char* Name;
    Ref<GameObject> SuperHero_CharacterController::*Built;
    Ref<Transform> SuperHero_CharacterController::*Bone;
    Vector3 Size;
};

const LimbBoxCase kLimbBoxCases[] = {
    {"RightFootCollider", &SuperHero_CharacterController::RightFootCollider, &SuperHero_CharacterController::RightFoot,
     Vector3(0.3f, 0.3f, 0.4f)},
    {"RightHandCollider", &SuperHero_CharacterController::RightHandCollider, &SuperHero_CharacterController::RightHand,
     Vector3(0.7f, 0.5f, 0.7f)},
};

// The line has to be assigned before the start step that sets its widths, so the scene is built
// and finished in two calls here instead of through StartHero, which would tick first.
TEST_F(SuperHero_CharacterControllerTest, StartThinsTheLaserLineSetInTheScene) {
    GameplaySceneBuilder::Scene scene = GameplaySceneBuilder::Build();
    GameObject& line = GameObject::Create("EyeLine");
    line.AddComponent<LineRenderer>();
    scene.heroes[0].controller->lineRenderer = Ref<LineRenderer>(line.GetComponent<LineRenderer>());
    GameplaySceneBuilder::Finish();
    Tick();

    EXPECT_FLOAT_EQ(line.GetComponent<LineRenderer>()->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(line.GetComponent<LineRenderer>()->endWidth, 0.1f);
}

TEST_F(SuperHero_CharacterControllerTest, EachLimbBoxIsASwitchedOffTriggerOfItsSizeOnTheLimbLayerUnderItsBone) {
    SuperHero_CharacterController& hero = StartHero();

    for (const LimbBoxCase& c : kLimbBoxCases) {
        SCOPED_TRACE(c.Name);
        GameObject* box = (hero.*c.Built).Resolve();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetName(), c.Name);
        EXPECT_EQ(box->GetTransform().GetParent(), (hero.*c.Bone).Resolve());
        EXPECT_EQ(box->GetLayer(), 8);
        EXPECT_NE(box->GetComponent<FootCollider>(), nullptr);
        const BoxCollider* collider = box->GetComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->GetSize(), c.Size);
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_FALSE(collider->IsEnabled()) << "switched on only for an attack's hit window";
    }
}

struct MissingBoneCase {
    const char* Name;
    bool FootBone;
    bool HandBone;
    const char* Warning;
};

const MissingBoneCase kMissingBoneCases[] = {
    {"no right foot", false, true, "Right foot bone not found!"},
    {"no right hand", true, false, "Right hand bone not found!"},
};

TEST_F(SuperHero_CharacterControllerTest, AMissingBoneLogsItsWarningAndBuildsNoBoxWhileTheOtherIsBuilt) {
    for (const MissingBoneCase& c : kMissingBoneCases) {
        SCOPED_TRACE(c.Name);
        GameplaySceneBuilder::Options options;
        options.rightFootBone = c.FootBone;
        options.rightHandBone = c.HandBone;
        // Empties the log so that a warning from the previous case cannot satisfy this one.
        log().Clear();

        SuperHero_CharacterController& hero = StartHero(options);

        ExpectWarning(c.Warning);
        EXPECT_EQ(hero.RightFootCollider.IsValid(), c.FootBone);
        EXPECT_EQ(hero.RightHandCollider.IsValid(), c.HandBone);
        // The true argument counts inactive objects as well, so one box is all that exists under
        // the hero, not merely all that is switched on.
        EXPECT_EQ(hero.GetGameObject().GetComponentsInChildren<FootCollider>(true).size(), 1u);
        EXPECT_EQ(hero.GetGameObject().GetComponentsInChildren<BoxCollider>(true).size(), 1u);
        EXPECT_TRUE(hero.HasStarted()) << "the start step goes on past a missing bone";
    }
}

struct WatchdogCase {
    const char* Name;
    float StepPerFrame;  // meters the hero moves each frame
    bool Stopped;
};

// Checks come two seconds apart, about 120 frames at 60 per second. Creeping covers 120 * 2e-8 =
// 2.4e-6, below the 1e-5 limit, so it counts as stuck; 120 * 1e-6 = 1.2e-4 is above it and counts
// as moving.
const WatchdogCase kWatchdogCases[] = {
    {"standing still", 0.0f, true},
    {"creeping less than 1e-5 between checks", 2e-8f, true},
    {"moving slowly", 1e-6f, false},
    {"running", 0.1f, false},
};

// Each case arms an attack run, starts the repeating check and moves the hero by hand. The 610
// frames run slightly past ten seconds so that the fifth check falls inside the loop. A stuck hero
// is caught on the first check, which is why its check message appears once and a moving hero's
// five times.
TEST_F(SuperHero_CharacterControllerTest, TheWatchdogStopsAStuckRunAndNeverAMovingOne) {
    for (const WatchdogCase& c : kWatchdogCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero();
        // The test moves the hero itself.
        hero._rigidbody->SetIsKinematic(true);
        hero.PunchAttackBool = true;
        hero.attackbool = true;
        hero.currentTarget = Ref<GameObject>(GameObject::Create("Van"));
        // Cleared after the start step, so the counts below cover only this case's run.
        log().Clear();

        hero.ChekMovmentDelay();
        // Ten seconds of the run: five checks.
        for (int frame = 0; frame < 610; ++frame) {
            Transform& body = hero.GetTransform();
            body.SetPosition(body.GetPosition() + Vector3(c.StepPerFrame, 0.0f, 0.0f));
            Tick();
        }

        EXPECT_EQ(!hero.PunchAttackBool, c.Stopped);
        EXPECT_EQ(hero.isMovementStopped, c.Stopped);
        EXPECT_EQ(log().Count(LogLevel::Info, "Player movement stopped due to inactivity."), c.Stopped ? 1 : 0);
        // A stop ends the checks; a moving run keeps being checked.
        EXPECT_EQ(log().Count(LogLevel::Info, "Player CheckPlayerMovement Inovke Working."), c.Stopped ? 1 : 5);
        EXPECT_EQ(hero.IsInvoking("CheckPlayerMovement"), !c.Stopped);
        // Moving cases still have the repeating check pending; ending it keeps an old hero from
        // adding messages to the next case's counts.
        hero.CancelInvoke();
    }
}

TEST_F(SuperHero_CharacterControllerTest, TheWatchdogCancelsAVehicleRunToo) {
    SuperHero_CharacterController& hero = StartHero();
    hero._rigidbody->SetIsKinematic(true);
    hero.PickVehicleBool = true;
    hero.currentTarget = Ref<GameObject>(GameObject::Create("Van"));

    hero.ChekMovmentDelay();
    // Just past the first check at two seconds; the kinematic hero has not moved by then, so one
    // check is enough to stop it.
    RunFor(2.1);

    EXPECT_FALSE(hero.PickVehicleBool);
    EXPECT_FALSE(hero.currentTarget.IsValid());
    EXPECT_TRUE(hero.isMovementStopped);
}

class LaserTest : public SuperHero_CharacterControllerTest {
protected:
    // The beam template is parked 100 m down, out of the way of the scene. A kinematic body keeps
    // the hero from falling, which holds the eyes at the height of 1.7 that the beam test compares
    // exactly. The prefabs are set after the start step, so the hero has to read them when the
    // laser is fired.
    SuperHero_CharacterController& StartLaserHero() {
        GameObject& beam = GameObject::CreateInactive("LaserBeam");
        beam.AddComponent<LineRenderer>();
        beam.SetActive(true);
        beam.GetTransform().SetPosition(Vector3(0.0f, -100.0f, 0.0f));
        GameObject& fire = GameObject::Create("Fire");
        fire.AddComponent<AudioSource>();  // the crackle; also how the test counts the effect's copies
        SuperHero_CharacterController& hero = StartHero();
        hero._rigidbody->SetIsKinematic(true);
        hero.laserPrefab = Ref<GameObject>(beam);
        hero.fireEffectPrefab = Ref<GameObject>(fire);
        hero.eyePosition->SetPosition(Vector3(0.0f, 1.7f, 0.0f));
        return hero;
    }

    // The template and its live copies (a copy waits switched off until the beam hits something).
    [[nodiscard]] static std::size_t FireEffects() { return FindObjectsOfType<AudioSource>(true).size(); }
};

TEST_F(LaserTest, HoldingTheLaserButtonKeepsABeamFromTheEyesAndReleasingItEndsTheBeam) {
    SuperHero_CharacterController& hero = StartLaserHero();
    hero.endPosition = Vector3(0.0f, 1.7f, 30.0f);

    // Starts from false so that a true value afterwards shows the laser changed it.
    hero._qvThirdPersonMotor->freeSpeed.rotateWithCamera = false;
    CrossPlatformInputManager::SetButtonDown("Lazer");
    RunFrames(3);

    EXPECT_TRUE(hero._qvThirdPersonMotor->freeSpeed.rotateWithCamera) << "the laser aims where the camera looks";
    ASSERT_TRUE(hero.LaserBool);
    ASSERT_TRUE(hero.laserInstance.IsValid());
    LineRenderer* line = hero.lineRenderer.Resolve();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(&line->GetGameObject(), hero.laserInstance.Resolve()) << "the beam's own line is drawn";
    EXPECT_EQ(line->GetPosition(0), Vector3(0.0f, 1.7f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(0.0f, 1.7f, 30.0f));

    // A separate Ref to the beam, so its destruction can be seen whatever the hero does with its
    // own field.
    const Ref<GameObject> beam = hero.laserInstance;
    CrossPlatformInputManager::SetButtonUp("Lazer");
    Tick();
    EXPECT_FALSE(hero.LaserBool);
    EXPECT_FALSE(beam.IsValid());
}

TEST_F(LaserTest, PressAndReleaseInOneFrameMakesAndEndsTheBeamAndLeavesTheLaserOff) {
    SuperHero_CharacterController& hero = StartLaserHero();
    ASSERT_EQ(FireEffects(), 1u);

    // Both edges are queued before the single tick, so the hero sees press and release in the same
    // frame and must handle them in that order; the reverse would leave a beam running.
    CrossPlatformInputManager::SetButtonDown("Lazer");
    CrossPlatformInputManager::SetButtonUp("Lazer");
    Tick();

    EXPECT_FALSE(hero.LaserBool);
    EXPECT_FALSE(hero.laserInstance.IsValid());
    EXPECT_EQ(FireEffects(), 2u) << "the beam's fire effect was made and burns out on its own";
    RunFor(2.1);
    EXPECT_EQ(FireEffects(), 1u);
}

TEST_F(SuperHero_CharacterControllerTest, SprintHoldsTheSprintButtonAndPutsTheStickInRunMode) {
    SuperHero_CharacterController& hero = StartHero();

    hero.StartSprint();
    Tick();
    EXPECT_TRUE(hero.attackbool) << "a sprint blocks the target focus";
    EXPECT_TRUE(CrossPlatformInputManager::GetButton("LeftStickClick"));
    EXPECT_TRUE(TouchJoystick::Instance->RunBool);

    hero.StopSprint();
    Tick();
    EXPECT_FALSE(hero.attackbool);
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("LeftStickClick"));
    EXPECT_FALSE(TouchJoystick::Instance->RunBool);
}

TEST_F(SuperHero_CharacterControllerTest, StopSprintWithoutASprintStillReleasesTheSprintButton) {
    SuperHero_CharacterController& hero = StartHero();
    // Presses the button directly, so the hero has started no sprint and the release cannot depend
    // on its own sprint state.
    CrossPlatformInputManager::SetButtonDown("LeftStickClick");
    Tick();

    hero.StopSprint();
    Tick();

    EXPECT_FALSE(CrossPlatformInputManager::GetButton("LeftStickClick"));
}

struct LayerCase {
    const char* Name;
    int Layer;
    int Mask;
    bool Expected;
};

// A layer is in the mask when bit 1 << Layer is set. Layer 8 is 256, and (1 << 7) | (1 << 9) is
// 128 + 512 = 640, which lacks that bit. Bit 31 makes the int mask negative, so the masked result
// has to be tested for being non-zero, not for being greater than zero.
const LayerCase kLayerCases[] = {
    {"default layer in a default mask", 0, 1, true},
    {"limb layer in its own bit", 8, 1 << 8, true},
    {"limb layer outside the mask", 8, (1 << 7) | (1 << 9), false},
    {"top layer", 31, static_cast<int>(1u << 31), true},
    {"empty mask", 5, 0, false},
};

TEST_F(SuperHero_CharacterControllerTest, LayerTestReadsTheObjectsLayerBit) {
    for (const LayerCase& c : kLayerCases) {
        SCOPED_TRACE(c.Name);
        GameObject& object = GameObject::Create("Probe");
        object.SetLayer(c.Layer);
        EXPECT_EQ(SuperHero_CharacterController::IsInLayerMask(object, LayerMask(c.Mask)), c.Expected);
    }
}

}  // namespace
