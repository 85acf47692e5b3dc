// The hub's bodies, rides, ads cycle, teleports and runs on the code-built gameplay scene: the locomotion and
// camera each body applies, the gorilla taking over as the player's body, the sea creatures, the cycle's
// decisions, the teleport events and the runs' start, end and reset.
#include "gameplay/PlayerSkinsHandler.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/FishModeController.h"
#include "gameplay/HelicopterModeController.h"
#include "hero/SuperHero_CharacterController.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/car/CarController.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonInput.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "world/DolphineCameraFollow.h"
#include "world/DummyRobots.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using Locomotion = PlayerSkinsHandler::LocomotionValues;

namespace {

// Every test works on scene_, which LoadScene rebuilds. Looped tests call it once per case, so a
// value left by one row cannot satisfy the next. LoadScene has to come first in a test, because
// Motor and Camera read through scene_.
class HubBodiesTest : public testing_support::EngineFixture {
protected:
    // The gameplay scene with a ready analytics handler, the seats and spawn points on both heroes, started.
    PlayerSkinsHandler& LoadScene() {
        // The guard keeps a looped test from adding a second handler while the first one is still
        // valid. Events logged by earlier cases can therefore still be in the log, so tests
        // compare its size before and after instead of expecting it to be empty.
        if (!Lumeq_AnalyticsHandler::Instance.IsValid()) {
            AnalyticsSdk::Get().Configure({0.5f, DependencyStatus::Available, false});
            GameObject::Create("Analytics").AddComponent<Lumeq_AnalyticsHandler>();
            RunFor(1.0);
        }
        scene_ = GameplaySceneBuilder::Build();
        // Both heroes get the full set of references, not just the first, because the gorilla test
        // uses the second rig as the player's body.
        for (GameplaySceneBuilder::Hero& hero : scene_.heroes) {
            GameObject& seat = GameObject::Create("RobotPosition");
            seat.GetTransform().SetParent(&hero.root->GetTransform(), false);
            GameObject& spawn = GameObject::Create("VehicleSpwanPosition");
            spawn.GetTransform().SetParent(&hero.root->GetTransform(), false);
            // The spawn point sits at 4 on the hero's local z axis. The phone car test sets a
            // distance of 6, so the two values cannot be confused.
            spawn.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 4.0f));
            GameObject& particle = GameObject::CreateInactive("ParticleInstantiatedRobot");
            particle.GetTransform().SetParent(&hero.root->GetTransform(), false);
            hero.controller->RobotPosition = Ref<Transform>(seat.GetTransform());
            hero.controller->VehicleSpwanPosition = Ref<Transform>(spawn.GetTransform());
            hero.controller->ParticleInstantiatedRobot = Ref<GameObject>(particle);
            hero.controller->PlayerFbx = hero.body;
        }
        // Finish comes after the references are filled in, so anything that runs during it or in
        // the following Tick already finds the seats and spawn points in place.
        GameplaySceneBuilder::Finish();
        Tick();
        // The reference belongs to the scene just built. After another LoadScene it must be
        // fetched again, which is why the loops declare hub inside their body.
        return *scene_.hub;
    }

    // Inactive objects serve as spawn templates and closed panels: since they start switched off,
    // finding one active later proves that the hub switched it on.
    [[nodiscard]] static Ref<GameObject> MakeObject(const std::string& name, bool active = true) {
        return Ref<GameObject>(active ? GameObject::Create(name) : GameObject::CreateInactive(name));
    }

    // An empty log gives an empty string, so a comparison with an expected event fails normally
    // instead of calling back() on an empty container, which is undefined.
    [[nodiscard]] static std::string LastEvent() {
        const auto& events = AnalyticsSdk::Get().GetLoggedEvents();
        return events.empty() ? std::string() : events.back().name;
    }

    // Goes through the hub's own reference rather than a fixed hero, so it follows the hub when
    // another body takes over.
    [[nodiscard]] qvThirdPersonMotor& Motor() { return *scene_.hub->_qvThirdPersonMotor; }
    [[nodiscard]] vThirdPersonCamera& Camera() { return *scene_.camera; }

    GameplaySceneBuilder::Scene scene_;
};

// The running speed is checked twice, for free and for strafing movement, because a body has to
// set both. The other strafe values are not compared.
void ExpectLocomotion(const qvThirdPersonMotor& motor, const Locomotion& expected) {
    EXPECT_FLOAT_EQ(motor.freeSpeed.movementSmooth, expected.movementSmooth);
    EXPECT_FLOAT_EQ(motor.freeSpeed.animationSmooth, expected.animationSmooth);
    EXPECT_FLOAT_EQ(motor.freeSpeed.rotationSpeed, expected.rotationSpeed);
    EXPECT_FLOAT_EQ(motor.freeSpeed.walkSpeed, expected.walkSpeed);
    EXPECT_FLOAT_EQ(motor.freeSpeed.runningSpeed, expected.runningSpeed);
    EXPECT_FLOAT_EQ(motor.freeSpeed.crouchSpeed, expected.crouchSpeed);
    EXPECT_FLOAT_EQ(motor.strafeSpeed.runningSpeed, expected.runningSpeed);
}

// Distance, height and the side offset the camera takes.
struct CameraTuple {
    float distance;
    float height;
    float right;
};

// The distance must arrive both in the lerp state and in the camera's current distance; a call
// that changed only one of them fails here.
void ExpectCamera(const vThirdPersonCamera& camera, const CameraTuple& expected) {
    EXPECT_FLOAT_EQ(camera.lerpState.defaultDistance, expected.distance);
    EXPECT_FLOAT_EQ(camera.distance, expected.distance);
    EXPECT_FLOAT_EQ(camera.lerpState.height, expected.height);
    EXPECT_FLOAT_EQ(camera.lerpState.right, expected.right);
}

// The member pointer lets one loop drive three different hub calls. Gorilla is the value written
// to GorillaSpawnBool before the call.
struct BodyTupleCase {
    const char* Name;
    void (PlayerSkinsHandler::*Call)();
    bool Gorilla;
    Locomotion ExpectedLocomotion;
    CameraTuple ExpectedCamera;
};

// It has to differ from 0: the gorilla row expects 0 while the other two expect this value, so
// only a non-zero start shows that the gorilla drops the offset and the others keep it.
constexpr float kSceneRight = 0.35f;  // the scene value of `right` set below

const BodyTupleCase kBodyTupleCases[] = {
    {"robot camera", &PlayerSkinsHandler::SpawnRobotCamera, false, {1, 0.1f, 8, 2, 6, 2}, {3, 2.3f, kSceneRight}},
    {"dino camera", &PlayerSkinsHandler::SpawnDinoCamera, false, {1, 0.1f, 8, 5, 10, 4}, {5, 3, kSceneRight}},
    {"gorilla camera drops the side offset",
     &PlayerSkinsHandler::SpawnGorillaCamera,
     true,
     {4, 0.2f, 3, 6, 10, 4},
     {4, 3, 0}},
};

TEST_F(HubBodiesTest, EachBodysCameraCallAppliesItsLocomotionAndCameraValues) {
    for (const BodyTupleCase& c : kBodyTupleCases) {
        SCOPED_TRACE(c.Name);
        PlayerSkinsHandler& hub = LoadScene();
        // Both fields are inputs of the camera call and so must be written before it. LoadScene
        // has just replaced the hub, so nothing set for the previous row is left.
        hub.right = kSceneRight;
        hub.GorillaSpawnBool = c.Gorilla;

        (hub.*c.Call)();

        ExpectLocomotion(Motor(), c.ExpectedLocomotion);
        ExpectCamera(Camera(), c.ExpectedCamera);
    }
}

// Bull selects the pair of spawn and despawn calls, Gorilla the body underneath. Together they
// decide which locomotion must be back after the despawn.
struct DespawnCase {
    const char* Name;
    bool Bull;  // otherwise the robot
    bool Gorilla;
    Locomotion ExpectedLocomotion;
};

// Without the gorilla the result depends on the mount that was left: the first value is 1 after
// the robot but 8 after the bull, and the third is 8 against 10. On the gorilla both mounts give
// the same values.
const DespawnCase kDespawnCases[] = {
    {"robot without the gorilla", false, false, {1, 0.1f, 8, 2, 4, 2}},
    {"bull without the gorilla", true, false, {8, 0.1f, 10, 2, 4, 2}},
    {"robot on the gorilla", false, true, {4, 0.2f, 3, 5, 6, 2}},
    {"bull on the gorilla", true, true, {4, 0.2f, 3, 5, 6, 2}},
};

TEST_F(HubBodiesTest, AMountSpawnsOnTheSeatAndItsDespawnRestoresTheBodysLocomotion) {
    for (const DespawnCase& c : kDespawnCases) {
        SCOPED_TRACE(c.Name);
        PlayerSkinsHandler& hub = LoadScene();
        // One inactive template fills both the robot list and the bull slot, since each case calls
        // only one of the two spawns.
        const Ref<GameObject> bodyTemplate = MakeObject(c.Bull ? "Bull" : "Robot", false);
        hub.Robots = {bodyTemplate};
        hub.Buffalo = bodyTemplate;
        // Without the reward flag a robot spawn stops at the reward panel, as the test after this
        // one shows, and there would be no mount to despawn.
        hub.RewardVideo_SpawnRobot = true;
        hub.RewardVideo_SpawnBull = true;
        hub.GorillaSpawnBool = c.Gorilla;
        // GorillaSpawnBool is set by hand without a SpawnGorilla call, so the hub needs some
        // object as its live gorilla. It starts inactive, so the last check of the loop can tell
        // whether the despawn switched it on.
        hub.InstantiatedGorilla = MakeObject("GorillaStandIn", false);
        const Transform* seat = scene_.heroes[0].controller->RobotPosition.Resolve();

        if (c.Bull) {
            hub.SpawnBull();
        } else {
            hub.SpawnRobot();
        }
        // The reference is copied before the despawn, so the fate of the object itself can still
        // be checked whatever the hub does with its own field.
        const Ref<GameObject> live = c.Bull ? hub.InstantiatedBuffalo : hub.InstantiatedRobot;
        ASSERT_TRUE(live.IsValid());
        EXPECT_EQ(live->GetTransform().GetParent(), seat);
        EXPECT_TRUE(live->IsActiveSelf());
        EXPECT_FALSE(scene_.heroes[0].body->IsActiveSelf()) << "the hero's model hides under the mount";
        EXPECT_EQ(hub.GorillaSpawnBool, c.Gorilla) << "a mount on the gorilla leaves the gorilla the body";

        if (c.Bull) {
            hub.DisableSpwanBull();
        } else {
            hub.DisableSpwanRobot();
        }
        // A frame passes before the validity check, so that a destroy carried out at the end of
        // the frame has taken effect.
        Tick();

        EXPECT_FALSE(live.IsValid()) << "the mount's copy is destroyed";
        EXPECT_FALSE(c.Bull ? hub.BuffaloSpawnBool : hub.SpwanRobotBool);
        EXPECT_TRUE(scene_.heroes[0].body->IsActiveSelf());
        ExpectLocomotion(Motor(), c.ExpectedLocomotion);
        EXPECT_EQ(hub.InstantiatedGorilla->IsActiveSelf(), c.Gorilla);
    }
}

// RewardVideo_SpawnRobot stays unset although a robot template is available, so the only thing
// holding the spawn back is the reward.
TEST_F(HubBodiesTest, ASpawnWithoutItsRewardOnlyOpensTheRewardPanel) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.RobotRewardPannel = MakeObject("RobotRewardPannel", false);
    hub.Robots = {MakeObject("Robot", false)};

    hub.SpawnRobot();

    EXPECT_TRUE(hub.RobotRewardPannel->IsActiveSelf());
    // The number tells which reward the panel is asking for: 2 for the robot, while the helicopter
    // test expects 13.
    EXPECT_EQ(hub.RewardCount, 2);
    EXPECT_FALSE(hub.SpwanRobotBool);
    EXPECT_FALSE(hub.InstantiatedRobot.IsValid());
}

// Runs the swap in both directions. On the way in, the hub's cached component references must move
// to the gorilla and the hero must go under it, switched off; on the way out all of this is
// undone.
TEST_F(HubBodiesTest, TheGorillaTakesOverEveryHeroComponentAndGivesThemBack) {
    PlayerSkinsHandler& hub = LoadScene();
    GameObject& hero = *scene_.heroes[0].root;
    GameObject& gorilla = *scene_.heroes[1].root;  // a second full rig stands in for the gorilla
    hub.Gorilla = Ref<GameObject>(gorilla);
    hub.RewardVideo_SpawnGorilla = true;
    // A position away from the origin makes the later comparison meaningful: the gorilla can only
    // be at (3, 0, 7) if it was placed where the hero stood.
    hero.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 7.0f));

    hub.SpawnGorilla();
    Tick();

    EXPECT_EQ(hub.SelectedPlayer.Resolve(), &gorilla);
    EXPECT_TRUE(hub.GorillaSpawnBool);
    EXPECT_FALSE(hero.IsActiveSelf());
    EXPECT_EQ(hero.GetTransform().GetParent(), &gorilla.GetTransform());
    EXPECT_EQ(gorilla.GetTransform().GetPosition(), Vector3(3.0f, 0.0f, 7.0f));
    // Each cached reference is compared with the component found on the gorilla itself. One left
    // behind would keep steering the hero, which is now switched off.
    EXPECT_EQ(hub._SuperHeroController.Resolve(), gorilla.GetComponent<SuperHero_CharacterController>());
    EXPECT_EQ(hub._qvThirdPersonMotor.Resolve(), gorilla.GetComponent<qvThirdPersonMotor>());
    EXPECT_EQ(hub.cc.Resolve(), gorilla.GetComponent<vThirdPersonInput>());
    EXPECT_EQ(hub._rigidbody.Resolve(), gorilla.GetComponent<Rigidbody>());
    EXPECT_EQ(Camera().mainTarget.Resolve(), &gorilla.GetTransform());

    // The gorilla moves before it is given up, so the hero's return point shows its source: (-2,
    // 0, 1) comes from the gorilla, whereas (3, 0, 7) would be the hero's old place.
    gorilla.GetTransform().SetPosition(Vector3(-2.0f, 0.0f, 1.0f));
    hub.DisableSpwanGorilla();
    Tick();

    EXPECT_EQ(hub.SelectedPlayer.Resolve(), &hero);
    EXPECT_FALSE(hub.GorillaSpawnBool);
    EXPECT_TRUE(hero.IsActiveSelf());
    EXPECT_FALSE(gorilla.IsActiveSelf());
    // The hero must be detached again, because the gorilla it was parented to is now switched off.
    EXPECT_EQ(hero.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(hero.GetTransform().GetPosition(), Vector3(-2.0f, 0.0f, 1.0f));
    EXPECT_EQ(hub._SuperHeroController.Resolve(), hero.GetComponent<SuperHero_CharacterController>());
    EXPECT_EQ(hub._qvThirdPersonMotor.Resolve(), hero.GetComponent<qvThirdPersonMotor>());
    EXPECT_EQ(Camera().mainTarget.Resolve(), &hero.GetTransform());
}

struct AttackCase {
    int Index;
    const char* Limb;  // the hit volume switched on, nullptr for none
};

// Attacks 0, 1, 2 and 4 strike with the right hand and 3 with the right foot, while 5 and 6 open
// neither volume.
const AttackCase kAttackCases[] = {
    {0, "RightHandCollider"},
    {1, "RightHandCollider"},
    {2, "RightHandCollider"},
    {3, "RightFootCollider"},
    {4, "RightHandCollider"},
    {5, nullptr},
    {6, nullptr},
};

// Finds by trial a seed whose first draw from Range(0, count) is the wanted index. It helps only
// if the code under test also makes that same draw first after seeding. An index that never comes
// up in 10000 seeds gives nullopt.
[[nodiscard]] std::optional<int> SeedGiving(int index, int count) {
    for (int seed = 0; seed < 10000; ++seed) {
        // A new stream for each seed ensures that the value tested is always the first draw.
        RandomStream stream(seed);
        if (stream.Range(0, count) == index) {
            return seed;
        }
    }
    return std::nullopt;
}

// An empty reference, a limb without a box and a box that is disabled all count as off, so callers
// need no checks of their own.
[[nodiscard]] bool IsBoxOn(const Ref<GameObject>& limb) {
    const BoxCollider* box = limb.IsValid() ? limb->GetComponent<BoxCollider>() : nullptr;
    return box != nullptr && box->IsEnabled();
}

TEST_F(HubBodiesTest, TheGorillaAttackOpensTheHitVolumeOfItsDrawnAttackOnly) {
    for (const AttackCase& c : kAttackCases) {
        SCOPED_TRACE(c.Index);
        PlayerSkinsHandler& hub = LoadScene();
        // Seven names, because the seed is searched for a draw out of 7. With a list of another
        // length the hub's draw could land on a different index.
        hub.attackAnimations = {"A0", "A1", "A2", "A3", "A4", "A5", "A6"};
        hub.GorillaSpawnBool = true;
        hub.GorillaAttackButton = MakeObject("GorillaAttackButton");
        SuperHero_CharacterController& body = *hub._SuperHeroController;
        // Both boxes are switched off first, so one found on after the attack must have been
        // opened by it.
        for (const Ref<GameObject>& limb : {body.RightHandCollider, body.RightFootCollider}) {
            ASSERT_TRUE(limb.IsValid());
            limb->GetComponent<BoxCollider>()->SetEnabled(false);
        }
        const std::optional<int> seed = SeedGiving(c.Index, 7);
        ASSERT_TRUE(seed.has_value());
        // Seeding comes directly before the attack; any draw in between would use up the one the
        // seed was chosen for.
        hub.random.InitState(*seed);

        hub.GorillaAttack();

        EXPECT_EQ(hub.randomIndex, c.Index);
        EXPECT_TRUE(hub.GorillaAttackBool);
        EXPECT_FALSE(hub.GorillaAttackButton->IsActiveSelf());
        // The null check stands first because building a std::string from a null pointer is
        // undefined. Comparing strings also compares the text rather than the pointers.
        EXPECT_EQ(IsBoxOn(body.RightHandCollider), c.Limb != nullptr && std::string(c.Limb) == "RightHandCollider");
        EXPECT_EQ(IsBoxOn(body.RightFootCollider), c.Limb != nullptr && std::string(c.Limb) == "RightFootCollider");

        // The test makes these two calls itself to finish the attack. Together they must close the
        // hand volume as well as the foot volume, and bring the button back.
        hub.DisableFootCollider();
        hub.AttackComplete();

        EXPECT_FALSE(IsBoxOn(body.RightHandCollider));
        EXPECT_FALSE(IsBoxOn(body.RightFootCollider));
        EXPECT_FALSE(hub.GorillaAttackBool);
        EXPECT_TRUE(hub.GorillaAttackButton->IsActiveSelf());
    }
}

struct CreatureCase {
    int Count;
    const char* Event;
    float Distance;
    float Height;
    float Pitch;
    bool EndsFishMission;
};

// Each row has a different distance and height, so one creature's camera cannot pass for
// another's. The dolphin and the crocodile do share the pitch of 8.61.
const CreatureCase kCreatureCases[] = {
    {0, "FB_Dolphin", 10.0f, 5.0f, 8.61f, false},
    {1, "FB_Crocodile", 5.5f, 2.87f, 8.61f, true},
    {2, "FB_Shark", 6.83f, 4.94f, 20.83f, true},
};

TEST_F(HubBodiesTest, EachSeaCreatureTakesItsCameraAndOnlyTheCrocodileAndSharkEndTheFishMission) {
    for (const CreatureCase& c : kCreatureCases) {
        SCOPED_TRACE(c.Count);
        PlayerSkinsHandler& hub = LoadScene();
        // The lists are refilled so that creature i and dummy i share an index. The dummies stand
        // at x = 10 * i, so creature 2 must appear at (20, 0, 5), exactly where its dummy was.
        hub.Crocodile.clear();
        hub.DummyCrocodile.clear();
        for (int i = 0; i < 3; ++i) {
            hub.Crocodile.push_back(MakeObject("Creature" + std::to_string(i), false));
            hub.DummyCrocodile.push_back(MakeObject("Dummy" + std::to_string(i)));
            hub.DummyCrocodile.back()->GetTransform().SetPosition(Vector3(10.0f * static_cast<float>(i), 0.0f, 5.0f));
        }
        hub.CrocodileCamera = MakeObject("CrocodileCamera", false);
        DolphineCameraFollow& follow = hub.CrocodileCamera->AddComponent<DolphineCameraFollow>();
        hub.CrocodileCount = c.Count;
        hub.RewardVideo_SpawnCrocodile = true;
        // Fish mode is switched on by hand, so that the check after the despawn can tell a mission
        // that was ended from one that was left running.
        hub._FishModeController->isFishModeActive = true;

        hub.SpawnCrocodile();

        const GameObject& creature = *hub.Crocodile[static_cast<std::size_t>(c.Count)];
        EXPECT_TRUE(hub.CrocodileSpawnBool);
        EXPECT_TRUE(creature.IsActiveSelf());
        EXPECT_EQ(creature.GetTransform().GetPosition(), Vector3(10.0f * static_cast<float>(c.Count), 0.0f, 5.0f));
        EXPECT_FALSE(hub.DummyCrocodile[static_cast<std::size_t>(c.Count)]->IsActiveSelf());
        EXPECT_FALSE(hub.SelectedPlayer->IsActiveSelf());
        EXPECT_EQ(follow.target.Resolve(), &creature.GetTransform());
        EXPECT_FLOAT_EQ(follow.distance, c.Distance);
        EXPECT_FLOAT_EQ(follow.height, c.Height);
        EXPECT_FLOAT_EQ(follow.rotationOffset.x, c.Pitch);
        EXPECT_EQ(LastEvent(), c.Event);

        hub.DisableSpwanCrocodile();

        EXPECT_FALSE(hub.CrocodileSpawnBool);
        // The despawn also uses up the reward, so another creature needs a new one.
        EXPECT_FALSE(hub.RewardVideo_SpawnCrocodile);
        EXPECT_TRUE(hub.SelectedPlayer->IsActiveSelf());
        EXPECT_TRUE(hub.DummyCrocodile[static_cast<std::size_t>(c.Count)]->IsActiveSelf());
        EXPECT_EQ(hub._FishModeController->isFishModeActive, !c.EndsFishMission);
    }
}

// The reward is granted here, so the index 5 is the only reason left to refuse. The refusal must
// leave a warning but no spawn flag and no new event.
TEST_F(HubBodiesTest, ACreatureOutsideTheListIsRefusedButStillSendsNoEvent) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.CrocodileCount = 5;
    hub.RewardVideo_SpawnCrocodile = true;
    const std::size_t events = AnalyticsSdk::Get().GetLoggedEvents().size();

    hub.SpawnCrocodile();

    ExpectWarning("SpawnCrocodile");
    EXPECT_FALSE(hub.CrocodileSpawnBool);
    EXPECT_EQ(AnalyticsSdk::Get().GetLoggedEvents().size(), events);
}

// What one cycle of the ads pacing did.
enum class Cycle { PhonePanel, Offer, Interstitial, WaitOnly };

// The flags are copied straight into the hub's state fields, and Expected names the single outcome
// that may follow from them.
struct CycleCase {
    const char* Name;
    bool PanelSwitch;
    bool Robot;
    bool Motorbike;
    bool Flying;
    bool Bottle;
    bool MegaRamp;
    Cycle Expected;
};

// PanelSwitch separates the two idle rows. The robot rows leave it false and still get no phone
// panel, so riding is decided differently from idling. The last row also has the robot on, yet the
// mega-ramp run outweighs it and only the wait restarts.
const CycleCase kCycleCases[] = {
    {"idle, a phone panel is due", false, false, false, false, false, false, Cycle::PhonePanel},
    {"idle, an offer is due", true, false, false, false, false, false, Cycle::Offer},
    {"riding the robot freely gets an offer", false, true, false, false, false, false, Cycle::Offer},
    {"riding the robot in the bottle mode gets an interstitial", false, true, false, false, true, false,
     Cycle::Interstitial},
    {"on the motorbike only the wait restarts", false, false, true, false, false, false, Cycle::WaitOnly},
    {"flying on foot only the wait restarts", false, false, false, true, false, false, Cycle::WaitOnly},
    {"a mega-ramp run only restarts the wait", false, true, false, false, false, true, Cycle::WaitOnly},
};

TEST_F(HubBodiesTest, TheAdsCycleDecidesByWhatThePlayerIsDoingAndKeepsOneCyclePending) {
    for (const CycleCase& c : kCycleCases) {
        SCOPED_TRACE(c.Name);
        PlayerSkinsHandler& hub = LoadScene();
        hub.MobileCarsPannel = MakeObject("MobileCarsPannel", false);
        hub.MegaRampPannel = MakeObject("MegaRampPannel", false);
        hub.PannelSwitchBool = c.PanelSwitch;
        hub.SpwanRobotBool = c.Robot;
        hub.MotorbikeBool = c.Motorbike;
        hub.Flying = c.Flying;
        hub.BottleShootingBool = c.Bottle;
        hub.MegaRampBool = c.MegaRamp;

        // The cycle is called directly instead of waiting for its timer, so the checks see only
        // what this one call did.
        hub.WaitingLoadingPannel();

        // Each outcome is checked in both directions: its own effect must be there and those of
        // the others must not. For WaitOnly all four lines expect false.
        EXPECT_EQ(hub.MobileCarsPannel->IsActiveSelf(), c.Expected == Cycle::PhonePanel);
        EXPECT_EQ(hub.MegaRampPannel->IsActiveSelf(), c.Expected == Cycle::Offer);
        EXPECT_EQ(hub.IsInvoking("DisableMegaRampLevel"), c.Expected == Cycle::Offer);
        EXPECT_EQ(hub.IsInvoking("LoadingPannelDIsable"), c.Expected == Cycle::Interstitial);
        EXPECT_TRUE(hub.IsInvoking("WaitingLoadingPannel")) << "the next cycle is always pending";
    }
}

TEST_F(HubBodiesTest, RestartingTheWaitLeavesASingleCyclePending) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.InterstitalTimer = 10.0f;
    hub.MobilePanelOpenCounter = 0;

    // With a wait of 10 seconds this first cycle would run at second 10. The second AdWaiting at
    // second 4 has to cancel it and move the cycle to second 14.
    hub.AdWaiting();
    RunFor(4.0);
    hub.AdWaiting();
    // Now at second 11, past the end of the first wait but before the second, so a wait that was
    // not cancelled would show up as a count of 1.
    RunFor(7.0);
    EXPECT_EQ(hub.MobilePanelOpenCounter, 0) << "the first wait was cancelled by the second";
    // Now at second 14.5, just after the second wait ended. The next cycle is still far off, so
    // the count is exactly 1.
    RunFor(3.5);
    EXPECT_EQ(hub.MobilePanelOpenCounter, 1) << "exactly one cycle ran";
}

struct TeleportCase {
    int Index;
    const char* Event;  // nullptr: none
    bool Moves;
    bool Warns;
};

// With seven places, 6 is the last valid index and moves the player without an event. 7 and -1 lie
// just outside at either end and must warn and leave the player where he is.
const TeleportCase kTeleportCases[] = {
    {0, "FB_Beach", true, false},   {1, "FB_Airport", true, false},
    {2, "FB_Home", true, false},    {3, "FB_BottleShooting", true, false},
    {4, "FB_OffRoad", true, false}, {5, "FB_DuckShooting", true, false},
    {6, nullptr, true, false},      {7, nullptr, false, true},
    {-1, nullptr, false, true},
};

TEST_F(HubBodiesTest, TeleportMovesTheBodyAndNamesThePlaceAndRefusesPlacesOutsideTheList) {
    for (const TeleportCase& c : kTeleportCases) {
        SCOPED_TRACE(c.Index);
        PlayerSkinsHandler& hub = LoadScene();
        hub.teleportLocations.clear();
        // Each place has its own x, 20 + i, so the landing point reveals the index used: index 4
        // must end at (24, 0, -5).
        for (int i = 0; i < 7; ++i) {
            GameObject& place = GameObject::Create("Place" + std::to_string(i));
            place.GetTransform().SetPosition(Vector3(20.0f + static_cast<float>(i), 0.0f, -5.0f));
            hub.teleportLocations.emplace_back(place.GetTransform());
        }
        const Vector3 before = hub.SelectedPlayer->GetTransform().GetPosition();
        const std::size_t events = AnalyticsSdk::Get().GetLoggedEvents().size();

        hub.Teleport(c.Index);

        const Vector3 after = hub.SelectedPlayer->GetTransform().GetPosition();
        EXPECT_EQ(after, c.Moves ? Vector3(20.0f + static_cast<float>(c.Index), 0.0f, -5.0f) : before);
        if (c.Event != nullptr) {
            EXPECT_EQ(LastEvent(), c.Event);
        } else {
            EXPECT_EQ(AnalyticsSdk::Get().GetLoggedEvents().size(), events);
        }
        // The camera swings behind the player only after a real move; a refused index must not
        // touch it.
        EXPECT_EQ(Camera().autoBehindTarget, c.Moves);
        if (c.Warns) {
            ExpectWarning("Teleport");
        }
    }
}

// Index 0 would be valid in any filled list, so this covers the empty list by itself: no move, and
// no delayed camera call left pending.
TEST_F(HubBodiesTest, AnEmptyTeleportListDoesNothing) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.teleportLocations.clear();
    const Vector3 before = hub.SelectedPlayer->GetTransform().GetPosition();

    hub.Teleport(0);

    EXPECT_EQ(hub.SelectedPlayer->GetTransform().GetPosition(), before);
    EXPECT_FALSE(hub.IsInvoking("DisableCameraAutoFocus"));
}

TEST_F(HubBodiesTest, ThePhonesCarIsMadeAtTheHerosSpawnPointAndLeavesTheTouchedCarAlone) {
    PlayerSkinsHandler& hub = LoadScene();
    UIManager& cars = *scene_.uiManager;
    GameObject& touched = GameObject::Create("TouchedTrafficCar");
    touched.GetTransform().SetPosition(Vector3(-30.0f, 0.0f, 12.0f));
    // The car reference starts on a car the player touched earlier. Entering by phone must point
    // it at the hero's spawn point instead of moving or hiding that car.
    cars.TraficCarPos = Ref<Transform>(touched.GetTransform());
    GameObject& carTemplate = GameObject::CreateInactive("PhoneCar");
    carTemplate.AddComponent<Rigidbody>();
    hub.MobileCars = {Ref<GameObject>(carTemplate)};
    hub.MotorCycle_SpawnDistance = 6.0f;
    // Position and direction are read before the call, so the expected place does not depend on
    // anything EnterCarMode does to the player.
    const Vector3 hero = hub.SelectedPlayer->GetTransform().GetPosition();
    const Vector3 ahead = hub.SelectedPlayer->GetTransform().GetForward();

    hub.EnterCarMode();

    EXPECT_TRUE(touched.IsActiveSelf()) << "the touched car is not switched off";
    EXPECT_EQ(touched.GetTransform().GetPosition(), Vector3(-30.0f, 0.0f, 12.0f));
    EXPECT_EQ(cars.TraficCarPos.Resolve(), scene_.heroes[0].controller->VehicleSpwanPosition.Resolve());
    const GameObject* car = cars.LastInstantiatedTrafficCarModel.Resolve();
    ASSERT_NE(car, nullptr);
    // The car belongs 6 units ahead of the hero, the distance set above, and not 4 as the spawn
    // point was first placed, raised by kCarLift.
    const Vector3 expected = hero + ahead * 6.0f + Vector3::up * UIManager::kCarLift;
    EXPECT_NEAR((car->GetTransform().GetPosition() - expected).magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(cars.EnterCarBool);
    EXPECT_TRUE(hub._HelicopterModeController->isHelicopterModeActive);
}

// The marker object lives on throughout; only the hub's reference to it is emptied and later set
// again. The first call must therefore fall back to the reward panel, and the second must spawn.
TEST_F(HubBodiesTest, AHelicopterMarkerThatIsGoneIsNoFreeHelicopter) {
    PlayerSkinsHandler& hub = LoadScene();
    hub.HelicopterRewardPannel = MakeObject("HelicopterRewardPannel", false);
    hub.Helicopter = {MakeObject("Helicopter0", false)};
    GameObject& marker = GameObject::Create("FreeMarker");
    marker.AddComponent<DummyRobots>().FreeHeliCopter = true;
    hub.EnviormentHeliCopter = Ref<GameObject>(marker);
    hub.EnviormentHeliCopter.Reset();  // the router cleared it on leaving the marker

    hub.SpawnHelicopter();

    EXPECT_FALSE(hub.HelicopterSpawnBool);
    EXPECT_TRUE(hub.HelicopterRewardPannel->IsActiveSelf());
    EXPECT_EQ(hub.RewardCount, 13);

    // The panel is closed by hand so that finding it closed after the second call shows that the
    // free spawn did not open it again.
    hub.HelicopterRewardPannel->SetActive(false);
    hub.EnviormentHeliCopter = Ref<GameObject>(marker);
    hub.SpawnHelicopter();

    EXPECT_TRUE(hub.HelicopterSpawnBool) << "a free marker that is there spawns without a reward";
    EXPECT_FALSE(hub.HelicopterRewardPannel->IsActiveSelf());
    EXPECT_FALSE(marker.IsActiveSelf()) << "the marker is taken";
    // The player becomes a child of the listed helicopter itself, not of a copy as with the robot
    // and the bull.
    EXPECT_EQ(hub.SelectedPlayer->GetTransform().GetParent(), &hub.Helicopter[0]->GetTransform());
}

class HubRunsTest : public HubBodiesTest {
protected:
    // Adds to LoadScene what both runs need: carTemplates vehicles, but only one ramp and one
    // parking lot, so a test can make the number of vehicles differ from the number of lots.
    PlayerSkinsHandler& LoadRuns(int carTemplates) {
        PlayerSkinsHandler& hub = LoadScene();
        hub.MegaRampVehicles.clear();
        for (int i = 0; i < carTemplates; ++i) {
            GameObject& car = GameObject::CreateInactive("RunCar" + std::to_string(i));
            // Templates start kinematic and with their controller disabled, so a car that can
            // drive after the start was released by the run itself.
            car.AddComponent<Rigidbody>().SetIsKinematic(true);
            car.AddComponent<CarController>().SetEnabled(false);
            hub.MegaRampVehicles.emplace_back(car);
        }
        hub.MegaRamps = {MakeObject("Ramp0", false)};
        hub.CarParking = {MakeObject("Lot0", false)};
        GameObject& rampStart = GameObject::Create("RampStart");
        // Ramp and lot lie on opposite sides, at x = 40 and x = -40, so a car's position shows
        // which start point was used.
        rampStart.GetTransform().SetPosition(Vector3(40.0f, 0.5f, 0.0f));
        hub.MegaRampVehiclePoint = Ref<Transform>(rampStart.GetTransform());
        GameObject& lotStart = GameObject::Create("LotStart");
        lotStart.GetTransform().SetPosition(Vector3(-40.0f, 0.5f, 0.0f));
        hub.CarParkingVehiclePoints = {Ref<Transform>(lotStart.GetTransform())};
        hub.MegaRampSkipButton = MakeObject("MegaRampSkipButton", false);
        return hub;
    }
};

TEST_F(HubRunsTest, AMegaRampRunStartsResetsAndEnds) {
    PlayerSkinsHandler& hub = LoadRuns(1);

    hub.StartMegaRamp();

    GameObject* car = hub.RampSpawnVehicle.Resolve();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(hub.MegaRampBool);
    EXPECT_TRUE(hub.MegaRamps[0]->IsActiveSelf());
    EXPECT_TRUE(hub.MegaRampSkipButton->IsActiveSelf());
    EXPECT_FALSE(hub.SelectedPlayer->IsActiveSelf());
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(car->GetComponent<CarController>()->IsEnabled());
    EXPECT_EQ(LastEvent(), "FB_MegaRamp");

    // The car is moved away first, so its return to (40, 0.5, 0) must come from the reset.
    car->GetTransform().SetPosition(Vector3(55.0f, 3.0f, 9.0f));
    hub.MegaRampResetPosition();
    EXPECT_EQ(car->GetTransform().GetPosition(), Vector3(40.0f, 0.5f, 0.0f));
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->IsKinematic());
    // The reset holds the car kinematic for a moment and then lets it go without another call; the
    // release must come within these 0.3 seconds.
    RunFor(0.3);
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->IsKinematic());

    // Kept separately so the destroyed car can be checked after the run has ended, whatever
    // becomes of the hub's own field.
    const Ref<GameObject> copy = hub.RampSpawnVehicle;
    hub.EndMegaRamp();
    Tick();

    EXPECT_FALSE(copy.IsValid());
    EXPECT_FALSE(hub.MegaRampBool);
    EXPECT_FALSE(hub.MegaRamps[0]->IsActiveSelf());
    EXPECT_FALSE(hub.MegaRampSkipButton->IsActiveSelf());
    EXPECT_TRUE(hub.SelectedPlayer->IsActiveSelf());
    EXPECT_TRUE(hub.IsInvoking("LoadingPannelDIsable")) << "the end shows an interstitial";
}

// There are three vehicles but only one lot. A draw limited by the number of lots would give 0
// every time, so seeing all three indices proves that the vehicle list sets the range.
TEST_F(HubRunsTest, TheCarParkingCarIsDrawnFromTheRunVehiclesAndTuned) {
    std::vector<bool> drawn(3, false);
    for (int seed = 0; seed < 30; ++seed) {
        PlayerSkinsHandler& hub = LoadRuns(3);
        // LoadRuns has just built a new hub, so seeding must come after it and before the start
        // that makes the draw.
        hub.random.InitState(seed);

        hub.StartCarParking();

        ASSERT_TRUE(hub.CarParkingBool);
        // The range is asserted before the value is used as an index into drawn, because
        // operator[] does not check bounds.
        ASSERT_GE(hub.CarParkingVehicleCount, 0);
        ASSERT_LT(hub.CarParkingVehicleCount, 3);
        drawn[static_cast<std::size_t>(hub.CarParkingVehicleCount)] = true;
        const GameObject* car = hub.CarParkingSpawnVehicle.Resolve();
        ASSERT_NE(car, nullptr);
        EXPECT_FLOAT_EQ(car->GetComponent<CarController>()->maxspeed, 80.0f);
        EXPECT_FLOAT_EQ(car->GetComponent<CarController>()->steerAngle, 20.0f);
        EXPECT_EQ(car->GetTransform().GetPosition(), Vector3(-40.0f, 0.5f, 0.0f));

        hub.EndCarParking();
        EXPECT_FALSE(hub.CarParkingBool);
        EXPECT_TRUE(hub.SelectedPlayer->IsActiveSelf());
    }
    EXPECT_TRUE(drawn[0] && drawn[1] && drawn[2]) << "every run vehicle can be drawn, not only the lot count's";
}

TEST_F(HubRunsTest, TheShootingModesPutTheRideAwayAndTheirEndTakesThePlayerHome) {
    PlayerSkinsHandler& hub = LoadRuns(1);
    GameObject& home = GameObject::Create("Home");
    home.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 30.0f));
    // Only entry 2 is the home place. The first two are the player's own transform, so a teleport
    // to either would leave the player in place and fail the final check for z = 30.
    hub.teleportLocations = {Ref<Transform>(hub.SelectedPlayer->GetTransform()),
                             Ref<Transform>(hub.SelectedPlayer->GetTransform()), Ref<Transform>(home.GetTransform())};
    hub.Robots = {MakeObject("Robot", false)};
    hub.RewardVideo_SpawnRobot = true;
    hub.SpawnRobot();
    // Stops the test here if the robot never spawned; otherwise the later check that it was given
    // back would pass without proving anything.
    ASSERT_TRUE(hub.SpwanRobotBool);

    hub.StartBottleShooting();

    EXPECT_TRUE(hub.BottleShootingBool);
    EXPECT_FALSE(hub.SpwanRobotBool) << "the robot is given back";
    EXPECT_TRUE(hub.SelectedPlayer->IsActiveSelf());

    hub.EndBottleShooting();

    EXPECT_FALSE(hub.BottleShootingBool);
    EXPECT_EQ(hub.SelectedPlayer->GetTransform().GetPosition(), Vector3(0.0f, 0.0f, 30.0f));
}

}  // namespace
