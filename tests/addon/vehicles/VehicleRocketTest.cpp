/*
 * Checks rockets in two stages, the launch and the flight. The launch tests fire a real launcher
 * and rack and read what the new rocket was given: target, aim point, damage, speed and parent.
 * The flight tests skip the launcher, put a rocket straight into the world with a known velocity
 * and look at single physics steps. Targets reach the launcher through a shared registry, so they
 * must be locked on before the shot, whereas the flight tests set the rocket's target themselves.
 */
#include "addon/vehicles/qvVWPredictionHomingRocketProjectile.h"
#include "addon/vehicles/qvVWRocketDetector.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "addon/vehicles/qvVWRocketProjectile.h"
#include "addon/vehicles/qvVWRocketWeapon.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/VehicleWeaponRig.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::LauncherRig;

namespace {

using RocketRig = LauncherRig<qvVWRocketLauncher, qvVWRocketWeapon>;

// A rocket template: a gravity-free body and a rocket projectile of kind T, with a trigger to meet flares.
template <typename T>
GameObject& MakeRocketTemplate(const char* name) {
    GameObject& rocket = World::Current().CreateTemplateObject(name);
    Rigidbody& body = rocket.AddComponent<Rigidbody>();
    body.SetMass(3.0f);
    body.SetUseGravity(false);
    // Being a trigger, the sphere reports what it overlaps without pushing it, which is how a
    // flare can be noticed.
    rocket.AddComponent<SphereCollider>().SetIsTrigger(true);
    // 30 seconds is longer than any run here, so a rocket that vanishes did not simply reach the
    // end of its life.
    rocket.AddComponent<T>().bulletLife = 30.0f;
    return rocket;
}

class VehicleRocketTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override { registry_ = &testing_support::MakeTargetRegistry(); }

    // Builds a rig with one rack and fires nothing itself. The fixture owns the rig and a second
    // call replaces it, so a reference from an earlier call must not be used afterwards.
    RocketRig& MakeLauncher(GameObject& rocketTemplate, bool isPlayer = true) {
        rig_ = std::make_unique<RocketRig>(std::vector<std::vector<int>>{{10}});
        rig_->launcher->isPlayer = isPlayer;
        rig_->launcher->angleReference = Ref<Transform>(&rig_->mount->GetTransform());
        // The rack is set up before the rig is activated, so its components first run with these
        // values.
        qvVWRocketWeapon& rack = *rig_->weapons[0][0];
        rack.projectile = Ref<GameObject>(&rocketTemplate);
        rack.velocity = 30.0f;
        rack.maxDamage = 100;
        rack.minDamage = 40;
        rack.projectilesPerShot = 3;
        rack.damageMultiplier = 1.5f;
        rig_->Activate();
        // The empty Rigidbody means there is no carrier, and a shot then leaves at the rack's own
        // 30 m/s unless the test sets senderRb.
        rig_->launcher->SetEnable(Ref<Transform>(&rig_->mount->GetTransform()), Ref<Rigidbody>(), true);
        RunFor(0.12);
        return *rig_;
    }

    // Takes the last object found as the newest, or null when there is none. A test that fires
    // more than once should also check something that tells its rockets apart.
    template <typename T>
    [[nodiscard]] static T* LastRocket() {
        std::vector<T*> rockets = FindObjectsOfType<T>();
        return rockets.empty() ? nullptr : rockets.back();
    }

    // The angle is counted from +z toward +x: 15 degrees at 40 m gives about (10.4, 0, 38.6).
    GameObject& MakeTargetAt(float degrees, float distance) {
        GameObject& target = GameObject::Create("Target");
        float radians = degrees * Mathf::Deg2Rad;
        target.GetTransform().SetPosition(Vector3(Mathf::Sin(radians), 0.0f, Mathf::Cos(radians)) * distance);
        return target;
    }

    std::unique_ptr<RocketRig> rig_;
    qvTargetManager* registry_ = nullptr;
};

TEST_F(VehicleRocketTest, RocketsAimAtATargetInsideTheConeAndFlyStraightOutsideIt) {
    GameObject& rocket = MakeRocketTemplate<qvVWHomingRocketProjectile>("Rocket");
    RocketRig& rig = MakeLauncher(rocket);
    // The edge of the cone lies somewhere between these two angles, measured from the mount, which
    // faces +z.
    const std::pair<float, bool> cases[] = {{15.0f, true}, {25.0f, false}};
    for (auto [degrees, aimed] : cases) {
        SCOPED_TRACE(degrees);
        GameObject& target = MakeTargetAt(degrees, 40.0f);
        testing_support::LockOnto(*registry_, target);
        EXPECT_EQ(rig.launcher->IsInTargetAngle(), aimed);
        RunFor(1.2);
        rig.launcher->Shoot();
        auto* fired = LastRocket<qvVWHomingRocketProjectile>();
        ASSERT_NE(fired, nullptr);
        // Each pass has its own target, so this also shows that the rocket found is the one just
        // fired and not the one from the pass before.
        EXPECT_EQ(fired->targetTransform.Resolve(), &target.GetTransform()) << "the rocket always gets the target";
        // Outside the cone the rocket still knows its target but is aimed at a point 100 m
        // straight ahead.
        Vector3 expectedAim = aimed ? target.GetTransform().GetPosition() : Vector3(0.0f, 0.0f, 100.0f);
        EXPECT_NEAR(Vector3::Distance(fired->instantiateData.aimPosition, expectedAim), 0.0f, 1e-3f);
    }
}

TEST_F(VehicleRocketTest, TheRocketTakesItsShareOfTheDamageAndLeavesAtTheCarriersSpeedAdded) {
    GameObject& rocket = MakeRocketTemplate<qvVWRocketProjectile>("Rocket");
    RocketRig& rig = MakeLauncher(rocket);
    GameObject& carrier = GameObject::Create("Carrier");
    Rigidbody& carrierBody = carrier.AddComponent<Rigidbody>();
    carrierBody.SetUseGravity(false);
    carrier.GetTransform().SetPosition(Vector3(0.0f, 50.0f, 0.0f));
    Step();
    // The carrier moves sideways to the line of fire, yet its whole 20 m/s is added: 30 + 20 = 50.
    // The speed counts here, not its share along the aim.
    carrierBody.SetVelocity(Vector3(20.0f, 0.0f, 0.0f));
    rig.launcher->senderRb = Ref<Rigidbody>(&carrierBody);
    rig.launcher->Shoot();
    auto* fired = LastRocket<qvVWRocketProjectile>();
    ASSERT_NE(fired, nullptr);
    // The order of the sums matters. Whole-number division comes first and the multiplier second;
    // with fractions kept, the result would be 50.
    EXPECT_EQ(fired->maxDamage, 49) << "100 / 3 = 33, x 1.5 = 49.5, cut to 49";
    // In the same way 40 / 3 = 13, x 1.5 = 19.5, cut to 19.
    EXPECT_EQ(fired->minDamage, 19);
    EXPECT_FLOAT_EQ(fired->instantiateData.velocity, 50.0f);
    EXPECT_EQ(fired->GetTransform().GetParent(), &rig.weapons[0][0]->GetTransform()) << "rides on its rack";
    // Long enough for the rocket to leave the rack and fly on its own, so its parent and its real
    // speed can be checked.
    RunFor(0.3);
    EXPECT_NE(fired->GetTransform().GetParent(), &rig.weapons[0][0]->GetTransform());
    EXPECT_NEAR(fired->GetComponent<Rigidbody>()->GetVelocity().magnitude(), 50.0f, 0.5f);
}

TEST_F(VehicleRocketTest, OnlyALauncherThatIsNotThePlayersWarnsTheTargetsDetector) {
    GameObject& rocket = MakeRocketTemplate<qvVWRocketProjectile>("Rocket");
    GameObject& player = GameObject::Create("Player");
    player.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 30.0f));
    player.AddComponent<qvVehicleRider>();
    auto& detector = player.AddComponent<qvVWRocketDetector>();
    registry_->SetPlayer(Ref<Transform>(&player.GetTransform()), Vector3::up);
    testing_support::LockOnto(*registry_, player);

    // Even with the player itself locked on, a launcher marked as the player's must stay silent.
    // That case comes first, while the detector is still empty.
    RocketRig& players = MakeLauncher(rocket, true);
    EXPECT_FALSE(players.launcher->notifyLaunch);
    players.launcher->Shoot();
    EXPECT_FALSE(detector.targetRocket);

    RocketRig& turret = MakeLauncher(rocket, false);
    turret.launcher->Shoot();
    // The detector is handed the launcher's mount, not the rocket, so its warning points to where
    // the shot came from.
    EXPECT_EQ(detector.targetRocket.Resolve(), &turret.mount->GetTransform());
}

TEST_F(VehicleRocketTest, AFlareTakesOverTheTargetOnce) {
    GameObject& rocketTemplate = MakeRocketTemplate<qvVWRocketProjectile>("Rocket");
    GameObject& rocket = Instantiate(rocketTemplate, Vector3::zero, Quaternion::identity);
    auto& control = *rocket.GetComponent<qvVWRocketProjectile>();
    GameObject& target = GameObject::Create("Target");
    control.targetTransform = Ref<Transform>(&target.GetTransform());
    // Both flares overlap the rocket from the first step, and which one is met first is not fixed.
    // Either may win, but the choice must then stay.
    GameObject* flares[2] = {};
    for (int i = 0; i < 2; ++i) {
        flares[i] = &MakeSphere("Flare", Vector3(0.0f, 0.0f, 0.0f), 1.0f);
        flares[i]->SetTag("Flare");
    }
    Step(2);
    EXPECT_TRUE(control.isFlareTarget);
    EXPECT_TRUE(control.targetTransform.Resolve() == &flares[0]->GetTransform() ||
                control.targetTransform.Resolve() == &flares[1]->GetTransform());
    Transform* taken = control.targetTransform.Resolve();
    Step(2);
    EXPECT_EQ(control.targetTransform.Resolve(), taken) << "a second flare is ignored";
}

// Tests flight without a launcher, so speed, heading and target are exactly what the test sets and
// a single step can be compared with a sum done by hand.
class HomingStepTest : public VehicleRocketTest {
protected:
    template <typename T>
    T& Launch(Vector3 velocity) {
        GameObject& rocket = GameObject::Create("Rocket");
        Rigidbody& body = rocket.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        // The rocket faces the way it will fly. The velocity must not be zero, as it supplies the
        // direction.
        rocket.GetTransform().SetRotation(Quaternion::LookRotation(velocity));
        T& control = rocket.AddComponent<T>();
        control.bulletLife = 30.0f;
        // An empty mask matches no layer, so nothing nearby can end the flight early.
        control.hitLayer = LayerMask(0);
        Step();
        // Set after the step that lets the components start, so the next step begins with exactly
        // this velocity.
        body.SetVelocity(velocity);
        return control;
    }
};

TEST_F(HomingStepTest, AHomingRocketTurnsItsShareOfTheWayEachStep) {
    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    auto& rocket = Launch<qvVWHomingRocketProjectile>(Vector3(0.0f, 0.0f, 10.0f));
    rocket.homingDelay = 0.0f;
    rocket.targetTransform = Ref<Transform>(&target.GetTransform());
    Step();
    Vector3 velocity = rocket.GetComponent<Rigidbody>()->GetVelocity();
    Vector3 rocketToTarget = (target.GetTransform().GetPosition() - rocket.GetTransform().GetPosition()).normalized();
    // Two percent of the way from straight ahead toward the target, at the same speed.
    Vector3 expected =
        (Vector3::forward + (Vector3(rocketToTarget.x, 0.0f, rocketToTarget.z) - Vector3::forward) * 0.02f)
            .normalized() *
        10.0f;
    EXPECT_NEAR(velocity.magnitude(), 10.0f, 1e-3f);
    EXPECT_NEAR(velocity.x, expected.x, 2e-3f);
    EXPECT_NEAR(velocity.z, expected.z, 2e-3f);
}

TEST_F(HomingStepTest, AHomingRocketLaunchedWithoutATargetFliesStraightEvenWhenItWouldExplode) {
    auto& rocket = Launch<qvVWHomingRocketProjectile>(Vector3(0.0f, 0.0f, 10.0f));
    rocket.lostTargetBehaviour = VWRocketLostTargetBehaviour::Explosion;
    Ref<GameObject> alive(&rocket.GetGameObject());
    // Never having had a target is not the same as losing one, so ten steps must pass without the
    // explosion.
    Step(10);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(rocket.GetComponent<Rigidbody>()->GetVelocity().z, 10.0f, 1e-3f);

    GameObject& target = GameObject::Create("Target");
    target.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 500.0f));
    rocket.targetTransform = Ref<Transform>(&target.GetTransform());
    // The rocket needs a step with the target in place before the target is destroyed; only then
    // is there something to lose.
    Step();
    Object::Destroy(Ref<Object>(&target));
    Step(2);
    EXPECT_FALSE(alive) << "a lost target sets the explosion off";
}

TEST_F(HomingStepTest, AHomingRocketThatMissesWithKeepForwardDropsTheTargetAndRegainsItsLaunchSpeed) {
    GameObject& target = GameObject::Create("Target");
    auto& rocket = Launch<qvVWHomingRocketProjectile>(Vector3(0.0f, 0.0f, 8.0f));
    rocket.instantiateData.velocity = 25.0f;
    // The target starts 3 m behind the rocket, which counts as a miss straight away. The 10 s
    // homing delay rules out steering, so the change from 8 to 25 m/s can come only from regaining
    // the launch speed.
    target.GetTransform().SetPosition(rocket.GetTransform().GetPosition() + Vector3(0.0f, 0.0f, -3.0f));
    rocket.targetTransform = Ref<Transform>(&target.GetTransform());
    rocket.homingDelay = 10.0f;
    Step();
    EXPECT_FALSE(rocket.targetTransform);
    EXPECT_NEAR(rocket.GetComponent<Rigidbody>()->GetVelocity().magnitude(), 25.0f, 1e-3f);
}

TEST_F(HomingStepTest, APredictingRocketLeadsAMovingTargetByHalfItsLookAheadAtHalfTheRange) {
    GameObject& target =
        MakeBox("Target", Vector3(0.0f, 20.0f, 52.5f), Vector3::one, testing_support::BodyKind::Dynamic);
    Rigidbody& targetBody = BodyOf(target);
    targetBody.SetUseGravity(false);
    GameObject& rocketObject = GameObject::Create("Rocket");
    rocketObject.GetTransform().SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    Rigidbody& body = rocketObject.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& rocket = rocketObject.AddComponent<qvVWPredictionHomingRocketProjectile>();
    rocket.hitLayer = LayerMask(0);
    rocket.homingDelay = 0.0f;
    rocket.targetTransform = Ref<Transform>(&target.GetTransform());
    Step();
    // The rocket was given only a transform and has to find the body itself during the first step.
    // Without that body there is no velocity to predict from.
    ASSERT_TRUE(rocket.targetRb);
    targetBody.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    body.SetVelocity(Vector3(0.0f, 0.0f, 1e-4f));  // too slow to steer: the prediction alone is measured
    // Both objects go back to their starting places, so the measured step sees a gap of 52.5 m
    // again, the distance at which the range fraction comes out at one half.
    rocketObject.GetTransform().SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    target.GetTransform().SetPosition(Vector3(0.0f, 20.0f, 52.5f));
    Step();
    EXPECT_NEAR(rocket.predictionDistance.current, 0.5f, 0.01f);
    EXPECT_NEAR(rocket.predictionTime.current, 2.5f, 0.05f);
    Vector3 lead = rocket.standardPrediction - targetBody.GetPosition();
    // The lead is the target's speed times the look-ahead time: 10 m/s x 2.5 s = 25 m. An error of
    // 0.05 s in the time is worth 0.5 m, hence the wide tolerance.
    EXPECT_NEAR(lead.x, 25.0f, 0.6f);
    Vector3 weave = rocket.deviatedPrediction - rocket.standardPrediction;
    // The sideways weave changes as the rocket flies, so only its upper limit at this range is
    // tested and not its value.
    EXPECT_LE(weave.magnitude(), 17.5f + 0.3f);
}

}  // namespace
