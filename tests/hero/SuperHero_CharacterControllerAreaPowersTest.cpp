/*
 * Runs the hero's area powers and laser on a built gameplay scene and reads the outcome from
 * health, velocities, charge counters, buttons and spawned objects. A power has two halves: the
 * button method switches the ability buttons off and sets VehicleFocus, and the effect method,
 * called by an animation event in play, deals the blow, spends the charge and hands the buttons
 * back. Most tests call the halves directly; one lets the hero's animator run them and cuts the
 * state short. StartHero has to run before Hub() and AbilityButtonsOn(), which read the scene it
 * stores.
 */
#include "hero/SuperHero_CharacterController.h"

#include "addon/core/qvThirdPersonMotor.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/traffic/TrafficVehicle.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameplaySceneBuilder.h"
#include "tests/support/PowerTargets.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_support::GameplaySceneBuilder;
using testing_support::PowerTargets;

namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr float kVelocityTolerance = 1e-3f;

// Charges of the scene builder: thunder clap 3, atomic rush 4, area rage 5.
class AreaPowersTest : public testing_support::EngineFixture {
protected:
    // Loads a new scene on each call, so a loop that calls it per case begins with full charges
    // every time. The UpwardRadius of 4 lies between the two enemy distances of the rage test,
    // about 3.2 and 7.1.
    SuperHero_CharacterController& StartHero() {
        scene_ = GameplaySceneBuilder::Load();
        Tick();
        SuperHero_CharacterController& hero = *scene_.heroes[0].controller;
        hero.UpwardRadius = 4.0f;
        return hero;
    }

    [[nodiscard]] PlayerSkinsHandler& Hub() { return *scene_.hub; }
    // One button speaks for the whole set: only AreaDamage_Button is read.
    [[nodiscard]] bool AbilityButtonsOn() { return Hub().AreaDamage_Button->IsInteractable(); }

    // One physics step, then the body's velocity: the push divided by its 1 kg.
    Vector3 VelocityAfterStep(Ref<Rigidbody> body) {
        // A push shows in the velocity only once physics has stepped. The reference is tested
        // after the step, and a body that is gone by then counts as not moving.
        Tick(kPhysicsStep);
        return body.IsValid() ? body->GetVelocity() : Vector3::zero;
    }

    GameplaySceneBuilder::Scene scene_;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kVelocityTolerance);
    EXPECT_NEAR(actual.y, expected.y, kVelocityTolerance);
    EXPECT_NEAR(actual.z, expected.z, kVelocityTolerance);
}

TEST_F(AreaPowersTest, AreaRageDamagesAndPushesEnemiesInItsRadiusByDistanceAndSpendsOneCharge) {
    SuperHero_CharacterController& hero = StartHero();
    const Vector3 near(3.0f, 1.0f, 0.0f);
    Ref<vHealthController> inside = PowerTargets::MakeEnemy(near);
    Ref<vHealthController> outside = PowerTargets::MakeEnemy(Vector3(0.0f, 1.0f, 7.0f));
    Tick();

    // The effect half is called directly, with no button press or animation before it, so
    // everything checked below comes from this one call.
    hero.ApplyForceToNearbyVehicles();

    EXPECT_EQ(inside->GetCurrentHealth(), 800);
    EXPECT_EQ(outside->GetCurrentHealth(), 1000);
    EXPECT_EQ(log().Count(LogLevel::Info, "Cllllaaaaap2222222222222222222aaaaaaaaaaEnemy"), 1);
    // Worked out apart from the code: defaults 10 x 10 over (distance + 1), plus 2 straight up.
    const float distance = std::sqrt(10.0f);
    // Worked through: the distance is 3.162, so the push is 100 / 4.162, about 24.03. Along
    // (0.949, 0.316, 0) that is (22.79, 7.60, 0), and the 2 straight up makes it (22.79, 9.60, 0).
    const Vector3 expected = near.normalized() * (100.0f / (distance + 1.0f)) + Vector3(0.0f, 2.0f, 0.0f);
    ExpectNear(VelocityAfterStep(Ref<Rigidbody>(inside->GetComponent<Rigidbody>())), expected);
    // Read after the same physics step as the inner enemy, so zero here means that no push was
    // given, not that it has yet to arrive.
    EXPECT_EQ(outside->GetComponent<Rigidbody>()->GetVelocity(), Vector3::zero);
    // The charge count lives in three places, the hub, the saved preferences and the label, and a
    // spent charge has to reach all of them.
    EXPECT_EQ(Hub().AreaRageCounter, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("AreaRageCounter"), 4);
    EXPECT_EQ(Hub().AreaRageText->text, "4");
    EXPECT_TRUE(AbilityButtonsOn());
    EXPECT_FALSE(hero.VehicleFocus);
}

TEST_F(AreaPowersTest, ABlastSwapsATrafficCarForItsDummyWhichBlowsUpASecondLater) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 2.0f));
    Tick();

    hero.ApplyForceToNearbyVehicles();
    // The same car met again (a second collider, a second power in the frame) must be harmless.
    car.car->GetComponent<TrafficVehicle>()->RemoveVehicle();

    ASSERT_EQ(hero.heldVehicles.size(), 1u);
    // Held as a Ref, so its validity can still be asked after the dummy has been destroyed.
    Ref<GameObject> dummy = hero.heldVehicles[0];
    EXPECT_EQ(hero.lastPowerDummy, dummy);
    EXPECT_FALSE(hero.heldVehicle.IsValid()) << "a blasted car is not a car in the hands";
    EXPECT_TRUE(dummy->IsActiveSelf());
    EXPECT_EQ(dummy->GetTransform().GetPosition(), Vector3(0.0f, 1.0f, 2.0f));
    Tick(kPhysicsStep);
    EXPECT_FALSE(car.car.IsValid()) << "the traffic car leaves traffic at once";
    EXPECT_GT(dummy->GetComponent<Rigidbody>()->GetVelocity().z, 1.0f) << "the dummy takes the push";

    // The two runs close in on the one-second fuse: 0.92 seconds after the blast, counting the
    // physics step, the dummy is still there; at 1.12 it has gone, leaving one explosion and an
    // empty heldVehicles.
    RunFor(0.9);
    EXPECT_TRUE(dummy.IsValid());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 0);
    RunFor(0.2);
    EXPECT_FALSE(dummy.IsValid());
    EXPECT_TRUE(hero.heldVehicles.empty());
    EXPECT_EQ(PowerTargets::CountActiveNamed("Explosion(Clone)"), 1);
}

struct ClapCase {
    const char* Name;
    float Degrees;  // off the hero's forward, to its right
    bool Pushed;
};

// The rows at 45 and 46 degrees pin down the boundary, with the edge itself counted as inside.
const ClapCase kClapCases[] = {
    {"straight ahead", 0.0f, true},
    {"on the cone's edge", 45.0f, true},
    {"just outside it", 46.0f, false},
    {"behind", 180.0f, false},
};

TEST_F(AreaPowersTest, ThunderClapPushesOnlyInsideItsForwardCone) {
    for (const ClapCase& c : kClapCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero();
        const float radians = c.Degrees * Mathf::Deg2Rad;
        // Turns the angle into a spot two units away on the ground plane: 45 degrees gives (1.41,
        // 0.5, 1.41) and 180 gives (0, 0.5, -2). The distance stays the same, so only the
        // direction differs between cases.
        Ref<vHealthController> enemy =
            PowerTargets::MakeEnemy(Vector3(2.0f * std::sin(radians), 0.5f, 2.0f * std::cos(radians)));
        Tick();

        hero.ApplyForwardForceToObjectsInArea();
        const Vector3 velocity = VelocityAfterStep(Ref<Rigidbody>(enemy->GetComponent<Rigidbody>()));

        EXPECT_EQ(enemy->GetCurrentHealth(), 800) << "every target in reach takes the damage";
        EXPECT_FALSE(log().Has(LogLevel::Info, "Cllllaaaaap")) << "the clap names nobody";
        // The threshold only sorts pushed from unpushed; how strong the clap is does not matter
        // here.
        EXPECT_EQ(velocity.magnitude() > 1.0f, c.Pushed) << velocity.magnitude();
        // Taken away by hand, so it cannot be struck by the clap of the next case.
        Object::DestroyImmediate(Ref<Object>(&enemy->GetGameObject()));
    }
}

// Member pointers name the two halves and the counter of a power, so one loop can drive all three.
// RunsInTheAir marks a power whose effect still takes place when the hero is off the ground.
struct AirborneCase {
    const char* Name;
    void (SuperHero_CharacterController::*Button)();
    void (SuperHero_CharacterController::*Effect)();
    int PlayerSkinsHandler::*Counter;
    int ChargesBefore;
    bool RunsInTheAir;
};

// Thunder clap is the exception: airborne it still hits and goes from 3 charges to 2, while rage
// and rush stay at 5 and 4.
const AirborneCase kAirborneCases[] = {
    {"area rage", &SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton,
     &SuperHero_CharacterController::ApplyForceToNearbyVehicles, &PlayerSkinsHandler::AreaRageCounter, 5, false},
    {"atomic rush", &SuperHero_CharacterController::ForceAppliedUpwardDirectionButton,
     &SuperHero_CharacterController::ForceAppliedUpwardDirection, &PlayerSkinsHandler::AtomicRushCounter, 4, false},
    {"thunder clap", &SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton,
     &SuperHero_CharacterController::ApplyForwardForceToObjectsInArea, &PlayerSkinsHandler::ThunderClapCounter, 3,
     true},
};

// The button is pressed on the ground and the hero is thrown up before the animation's event.
TEST_F(AreaPowersTest, APowerWhoseHeroLeftTheGroundHandsTheButtonsBackAndSpendsNothing) {
    float apart = 0.0f;  // each case's hero goes up at its own spot, clear of the earlier cases' heroes
    for (const AirborneCase& c : kAirborneCases) {
        SCOPED_TRACE(c.Name);
        apart += 20.0f;
        SuperHero_CharacterController& hero = StartHero();
        // The enemy is placed beside the spot the hero will be lifted to: (20, 6, 1) against (20,
        // 5, 0) in the first case, about 1.4 units apart. Unchanged health therefore means that
        // the effect was skipped, not that it fell short.
        Ref<vHealthController> enemy = PowerTargets::MakeEnemy(Vector3(apart, 6.0f, 1.0f));
        Tick();
        ASSERT_TRUE(hero.IsGrounded());

        (hero.*c.Button)();
        EXPECT_FALSE(AbilityButtonsOn()) << "the button half switches the buttons off";
        EXPECT_TRUE(hero.VehicleFocus);
        hero.GetTransform().SetPosition(Vector3(apart, 5.0f, 0.0f));
        Tick(kPhysicsStep);  // the motor's ground check sees the fall
        ASSERT_FALSE(hero.IsGrounded());
        (hero.*c.Effect)();

        // The buttons have to come back on both paths, whether the effect ran or was skipped;
        // otherwise the player would be left with no power to press.
        EXPECT_TRUE(AbilityButtonsOn());
        EXPECT_FALSE(hero.VehicleFocus);
        EXPECT_EQ(Hub().*c.Counter, c.RunsInTheAir ? c.ChargesBefore - 1 : c.ChargesBefore);
        EXPECT_EQ(enemy->GetCurrentHealth(), c.RunsInTheAir ? 800 : 1000);
    }
}

TEST_F(AreaPowersTest, AreaRagePressedInTheAirLeavesTheButtonsOn) {
    SuperHero_CharacterController& hero = StartHero();
    // Here the hero is off the ground before the press, unlike the test above, so it is the button
    // half that has to notice it.
    hero.GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Tick(kPhysicsStep);

    hero.ApplyForForceToNearbyVehiclesButton();

    EXPECT_TRUE(AbilityButtonsOn());
    EXPECT_FALSE(hero.VehicleFocus);
}

TEST_F(AreaPowersTest, PowersAreIgnoredDuringARunToATarget) {
    SuperHero_CharacterController& hero = StartHero();
    // Set by hand to put the hero in the state of a punch run, without a target or a real run.
    hero.PunchAttackBool = true;

    hero.ApplyForwardForceToNearbyVehiclesButton();
    hero.ForceAppliedUpwardDirectionButton();
    hero.ApplyForForceToNearbyVehiclesButton();

    EXPECT_TRUE(AbilityButtonsOn());
    EXPECT_FALSE(hero.VehicleFocus);
}

}  // namespace

namespace {

TEST_F(AreaPowersTest, TheLaserBlowsUpItsTargetCarOnlyWhileItIsOn) {
    SuperHero_CharacterController& hero = StartHero();
    PowerTargets::TrafficCar car = PowerTargets::MakeTrafficCar(Vector3(0.0f, 1.0f, 10.0f));
    // The target is assigned directly, so no focus ray is needed to find the car.
    hero.currentTarget = car.car;

    hero.DestroyVehicleWithLaser();
    // A removal would show only after a frame, so one passes before the car is declared untouched.
    Tick();
    EXPECT_TRUE(car.car.IsValid()) << "the laser is off";

    hero.LaserBool = true;
    hero.DestroyVehicleWithLaser();
    EXPECT_TRUE(log().Has(LogLevel::Info, "Laser Target Destroyyyyyyyyyyyyyyyyyyyy"));
    EXPECT_FALSE(hero.heldVehicle.IsValid()) << "a laser kill is not a car in the hands";
    ASSERT_TRUE(hero.lastPowerDummy.IsValid());
    // With the laser, lastPowerDummy holds the explosion itself, put where the car stood, and not
    // a dummy car as after a blast.
    EXPECT_EQ(hero.lastPowerDummy->GetName(), "Explosion(Clone)");
    EXPECT_TRUE(hero.lastPowerDummy->IsActiveSelf());
    EXPECT_EQ(hero.lastPowerDummy->GetTransform().GetPosition(), Vector3(0.0f, 1.0f, 10.0f));
    Tick();
    EXPECT_FALSE(car.car.IsValid()) << "removed from traffic";
}

TEST_F(AreaPowersTest, TheLaserBurnsAnEnemyAndItsFireGoesOutAfterItsDuration) {
    SuperHero_CharacterController& hero = StartHero();
    GameObject& fire = GameObject::Create("Burning");
    // The template is parked far below the scene. Copies carry the "(Clone)" suffix, so the
    // lookups below find the burning copy and not the template.
    fire.GetTransform().SetPosition(Vector3(0.0f, -100.0f, 0.0f));
    hero.fireEffectPedistian = Ref<GameObject>(fire);
    Ref<vHealthController> enemy = PowerTargets::MakeEnemy(Vector3(0.0f, 1.0f, 10.0f));
    hero.LaserBool = true;
    Tick();

    hero.FireUpPedestrian(Ref<GameObject>(&enemy->GetGameObject()));

    EXPECT_EQ(enemy->GetCurrentHealth(), 800);
    EXPECT_TRUE(log().Has(LogLevel::Info, "Laser Enemy Destroyyyyyyyyyyyyyyyyyyyy"));
    // Checks at 1.9 and 2.1 seconds close in on a burn of about two seconds.
    RunFor(1.9);
    EXPECT_NE(GameObject::Find("Burning(Clone)"), nullptr);
    RunFor(0.2);
    EXPECT_EQ(GameObject::Find("Burning(Clone)"), nullptr);
}

}  // namespace

namespace {

// The controller package's motor's grounded state decides, and its rotate-with-camera option follows the power.
TEST_F(AreaPowersTest, TheRushFollowsTheMotorsGroundStateAndTurnsWithTheCameraForAWhile) {
    SuperHero_CharacterController& hero = StartHero();
    ASSERT_TRUE(hero._qvThirdPersonMotor.IsValid());
    qvThirdPersonMotor& motor = *hero._qvThirdPersonMotor;

    // The flag is written by hand and no frame runs before the effect, because the motor's own
    // ground check would set it anew.
    motor.isGrounded = false;
    hero.ForceAppliedUpwardDirectionButton();
    // The button half turns this option on even while the motor reports the hero as airborne.
    EXPECT_TRUE(motor.freeSpeed.rotateWithCamera);
    hero.ForceAppliedUpwardDirection();
    EXPECT_EQ(Hub().AtomicRushCounter, 4) << "the motor says airborne: nothing is spent";
    EXPECT_TRUE(AbilityButtonsOn());

    motor.isGrounded = true;
    hero.ForceAppliedUpwardDirectionButton();
    hero.ForceAppliedUpwardDirection();
    EXPECT_EQ(Hub().AtomicRushCounter, 3);
    // Runs just past the two seconds after which the option has to go off again.
    RunFor(2.1);
    EXPECT_FALSE(motor.freeSpeed.rotateWithCamera) << "switched off two seconds after the rush";
}

}  // namespace

namespace {

struct CutShortCase {
    const char* Name;
    void (SuperHero_CharacterController::*Button)();
    Ref<GameObject> SuperHero_CharacterController::*Particle;
    int PlayerSkinsHandler::*Counter;
    int ChargesBefore;
    // Null leaves the animation alone, so the power reaches its event.
    const char* CutTo;  // the state that takes the layer before the power's event
};

// The last row is the counterpart to the others: nothing interrupts it, and its rage goes from 5
// charges to 4. That shows the run is long enough for the event, so an unspent charge in the other
// rows is due to the cut.
const CutShortCase kCutShortCases[] = {
    {"area rage cut by a roll", &SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton,
     &SuperHero_CharacterController::AreaDamageParticle, &PlayerSkinsHandler::AreaRageCounter, 5, "Roll"},
    {"atomic rush cut by death", &SuperHero_CharacterController::ForceAppliedUpwardDirectionButton,
     &SuperHero_CharacterController::UpwardParticle, &PlayerSkinsHandler::AtomicRushCounter, 4, "Dead"},
    {"thunder clap cut by locomotion", &SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton,
     &SuperHero_CharacterController::ClapParticle, &PlayerSkinsHandler::ThunderClapCounter, 3, "Free Locomotion"},
    {"area rage played through", &SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton,
     &SuperHero_CharacterController::AreaDamageParticle, &PlayerSkinsHandler::AreaRageCounter, 5, nullptr},
};

// The hero's own animator runs the powers' states, whose events carry out the effects.
TEST_F(AreaPowersTest, APowerWhoseAnimationIsCutShortEndsWithoutSpendingItsCharge) {
    for (const CutShortCase& c : kCutShortCases) {
        SCOPED_TRACE(c.Name);
        SuperHero_CharacterController& hero = StartHero();
        Animator& animator = *hero.GetComponent<Animator>();
        animator.SetController(Assets::Find<AnimatorController>("HeroAnimator"));
        GameObject& particle = GameObject::Create("PowerParticle");
        // Starts switched off, so the particle is seen only if the power itself lights it.
        particle.SetActive(false);
        hero.*c.Particle = Ref<GameObject>(particle);
        RunFrames(2);

        (hero.*c.Button)();
        // A few frames let the power's state take hold before it is cut. The buttons must still be
        // off afterwards, or the event would already have fired and the cut would come too late.
        RunFrames(3);
        ASSERT_FALSE(AbilityButtonsOn());
        if (c.CutTo != nullptr) {
            animator.Play(c.CutTo);
        }
        // Covers both ways to end: the cut being noticed, and the full animation reaching its
        // event.
        RunFor(3.0);

        EXPECT_TRUE(AbilityButtonsOn());
        EXPECT_FALSE(hero.VehicleFocus);
        EXPECT_EQ(Hub().*c.Counter, c.CutTo != nullptr ? c.ChargesBefore : c.ChargesBefore - 1);
        EXPECT_FALSE(particle.IsActiveSelf()) << "the effect's particle goes out with the power";
        Object::DestroyImmediate(Ref<Object>(&particle));
    }
}

// In the air the button half still plays the rage and shows its particle; the skipped blast takes it down.
TEST_F(AreaPowersTest, AnAreaRageSkippedInTheAirPutsItsParticleOut) {
    SuperHero_CharacterController& hero = StartHero();
    GameObject& particle = GameObject::Create("AreaDamageParticle");
    hero.AreaDamageParticle = Ref<GameObject>(particle);
    hero.GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Tick(kPhysicsStep);

    hero.ApplyForForceToNearbyVehiclesButton();
    ASSERT_TRUE(particle.IsActiveSelf());
    // Called by hand in place of the animation's event, after the hero was lifted and the button
    // half has run.
    hero.ApplyForceToNearbyVehicles();

    EXPECT_FALSE(particle.IsActiveSelf());
    EXPECT_EQ(Hub().AreaRageCounter, 5);
}

}  // namespace
