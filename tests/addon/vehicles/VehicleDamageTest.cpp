/*
 * Checks how vehicle damage reaches its receivers: blasts weaken with distance, ramming scales
 * with speed, a dying vehicle explodes, and a pushed body gets its own physics settings back. The
 * tests build small scenes from boxes, run a few physics steps so that components have started,
 * then call the damage methods directly and read the outcome through event subscribers or the
 * rigidbody. Order matters throughout: components and settings go on first, the steps follow, and
 * the blow comes last. The force receiver tests add a crate with unusual settings, so that a value
 * that was not restored shows up.
 */
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "addon/vehicles/qvVWDealExplosionDamage.h"
#include "addon/vehicles/qvVWDealPhysicalDamage.h"
#include "addon/vehicles/qvVWExternalForceReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/car/CarController.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::BodyKind;

namespace {

constexpr int kTargetLayer = 9;

class VehicleDamageTest : public testing_support::PhysicsFixture {
protected:
    // A 1 m box on the target layer with health whose near face (toward -x) is `distance` from the origin.
    vHealthController& MakeTarget(float distance, std::vector<DamageRecord>& hits) {
        // The centre sits half a metre beyond the near face, so a distance of 4 puts the box at x
        // = 4.5, spanning 4 to 5. The falloff numbers in the tests are measured to that face and
        // not to the centre.
        GameObject& target =
            MakeBox("Target", Vector3(distance + 0.5f, 0.0f, 0.0f), Vector3::one, BodyKind::Static, kTargetLayer);
        auto& health = target.AddComponent<vHealthController>();
        health.maxHealth = 1000;
        // The subscriber keeps a reference to the caller's vector, so the vector has to live for
        // as long as this target can still be hurt.
        health.onReceiveDamage.Subscribe([&hits](DamageRecord damage) { hits.push_back(damage); });
        return health;
    }

    // The blast is left at its default position, and the distances given to MakeTarget are counted
    // from the origin. The radii keep their defaults unless a test replaces them.
    qvVWDealExplosionDamage& MakeExplosion(int damageValue, bool ragdoll) {
        GameObject& blast = GameObject::Create("Explosion");
        auto& dealer = blast.AddComponent<qvVWDealExplosionDamage>();
        dealer.damage.damageValue = damageValue;
        dealer.damage.activeRagdoll = ragdoll;
        return dealer;
    }
};

TEST_F(VehicleDamageTest, ExplosionDamageFallsOffBetweenTheRadii) {
    std::vector<DamageRecord> near, middle;
    MakeTarget(4.0f, near);
    MakeTarget(7.5f, middle);
    qvVWDealExplosionDamage& blast = MakeExplosion(100, true);
    Step(2);  // the dealer's start routine has made its list
    blast.ApplyExplosionForce();
    // Asserted, not just expected, because the lines below index the first record.
    ASSERT_EQ(near.size(), 1u);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(near[0].damageValue, 100);
    EXPECT_TRUE(near[0].activeRagdoll) << "within half the outer radius";
    EXPECT_EQ(middle[0].damageValue, 50);
    // Both targets were hit by a blast that asks for a ragdoll, yet the farther one must get the
    // flag cleared: 7.5 m lies beyond the 5 m limit, while 4 m lies inside it.
    EXPECT_FALSE(middle[0].activeRagdoll);

    // Full force holds up to 5 m and nothing is left from 10 m on, with a straight line between:
    // at 7.5 m, (10 - 7.5) / (10 - 5) x 100 = 50. The 12 m row guards the clamp, since the same
    // formula would give -40 there.
    const std::pair<float, float> falloff[] = {
        {0.0f, 100.0f}, {5.0f, 100.0f}, {7.5f, 50.0f}, {10.0f, 0.0f}, {12.0f, 0.0f}};
    for (auto [distance, value] : falloff) {
        EXPECT_FLOAT_EQ(blast.GetPercentageForce(distance, 100.0f), value) << distance;
    }
}

TEST_F(VehicleDamageTest, EqualRadiiMakeAHardEdgeInsteadOfDividingByZero) {
    qvVWDealExplosionDamage& blast = MakeExplosion(100, false);
    // With both radii at 6 the falloff formula would divide by 6 - 6 = 0. The edge itself still
    // belongs to the full-force side, so 6.0 gives 80 and 6.5 gives 0.
    blast.explosionRadius = qvFloatMinMax(6.0f, 6.0f, 0.0f);
    EXPECT_FLOAT_EQ(blast.GetPercentageForce(5.0f, 80.0f), 80.0f);
    EXPECT_FLOAT_EQ(blast.GetPercentageForce(6.0f, 80.0f), 80.0f);
    EXPECT_FLOAT_EQ(blast.GetPercentageForce(6.5f, 80.0f), 0.0f);
}

// The health and the force receiver sit on the parent while the colliders sit on two children, so
// a blast can find the same car twice. Counting per collider would double both the damage and the
// push.
TEST_F(VehicleDamageTest, AReceiverMadeOfSeveralCollidersIsHurtAndPushedOncePerBlast) {
    GameObject& car = GameObject::Create("Car");
    car.SetLayer(kTargetLayer);
    car.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    car.AddComponent<qvVWExternalForceReceiver>();
    auto& health = car.AddComponent<vHealthController>();
    health.maxHealth = 1000;
    int hits = 0;
    health.onReceiveDamage.Subscribe([&hits](DamageRecord) { ++hits; });
    // The panels are centred at z = -1 and z = 1 on a car 3 m away, about 3.2 m from the blast, so
    // both are well within the full-force radius and neither is missed because of distance.
    for (float z : {-1.0f, 1.0f}) {
        GameObject& part = GameObject::Create("Panel");
        part.SetLayer(kTargetLayer);
        part.GetTransform().SetParent(&car.GetTransform(), false);
        part.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, z));
        part.AddComponent<BoxCollider>();
        part.AddComponent<LimbDamageReceiver>();
    }
    qvVWDealExplosionDamage& blast = MakeExplosion(40, false);
    Step(2);
    blast.ApplyExplosionForce();
    EXPECT_EQ(hits, 1);
    // The list must hold one entry for the whole car, not one for each panel.
    EXPECT_EQ(blast.targetObjectList.size(), 1u);
    EXPECT_TRUE(car.GetComponent<qvVWExternalForceReceiver>()->UnderExternalForce());
}

TEST_F(VehicleDamageTest, DamageIsDeliveredInWholePointsCutTowardZero) {
    std::vector<DamageRecord> hits;
    vHealthController& health = MakeTarget(1.0f, hits);
    GameObject& rammer = GameObject::Create("Rammer");
    auto& dealer = rammer.AddComponent<qvVWDealPhysicalDamage>();
    Step();
    // Called directly, so neither speed nor tag plays a part and only the conversion is measured.
    // Rounding to nearest would deliver 38 instead of 37.
    dealer.ApplyDamage(health.GetGameObject(), Vector3::zero, 37.9f, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].damageValue, 37);
    // The record names the dealer's own transform as the sender, which lets a receiver tell who
    // struck it.
    EXPECT_EQ(hits[0].sender.Resolve(), &rammer.GetTransform());
}

TEST_F(VehicleDamageTest, RammingCountsFromTheMinimumSpeedAndThrowsNoFasterThanTheMaximum) {
    // The three boxes stand 5 m apart with gravity off, so they never touch during the steps.
    // Every hit in the test therefore comes from a direct call with a chosen speed.
    GameObject& rammer = MakeBox("Rammer", Vector3(0.0f, 5.0f, 0.0f), Vector3::one, BodyKind::Dynamic);
    BodyOf(rammer).SetUseGravity(false);
    auto& dealer = rammer.AddComponent<qvVWDealPhysicalDamage>();
    dealer.damage.damageValue = 80;
    dealer.targetTagMask.tags = {"Enemy"};
    GameObject& enemy = MakeBox("Enemy", Vector3(5.0f, 5.0f, 0.0f), Vector3::one, BodyKind::Dynamic, kTargetLayer);
    enemy.SetTag("Enemy");
    BodyOf(enemy).SetUseGravity(false);
    auto& health = enemy.AddComponent<vHealthController>();
    health.maxHealth = 1000;
    std::vector<int> hits;
    health.onReceiveDamage.Subscribe([&hits](DamageRecord damage) { hits.push_back(damage.damageValue); });
    GameObject& car = MakeBox("Car", Vector3(-5.0f, 5.0f, 0.0f), Vector3::one, BodyKind::Dynamic, kTargetLayer);
    // The car shares the enemy's layer, which leaves the tag as the reason for it to be passed
    // over.
    car.SetTag("TrafficCar");
    BodyOf(car).SetUseGravity(false);
    Step(2);
    ASSERT_TRUE(dealer.IsAvailable());

    dealer.ApplyPhysicalDamage(&enemy, 6.0f, enemy.GetTransform().GetPosition(), Vector3::right);
    EXPECT_TRUE(hits.empty()) << "6 m/s is below the 8 m/s minimum";
    // 30 m/s is far above the minimum, so speed cannot be what keeps this car still.
    dealer.ApplyPhysicalDamage(&car, 30.0f, car.GetTransform().GetPosition(), Vector3::left);
    EXPECT_EQ(BodyOf(car).GetVelocity().magnitude(), 0.0f) << "a car is not on the tag list";

    dealer.ApplyPhysicalDamage(&enemy, 10.0f, enemy.GetTransform().GetPosition(), Vector3::right);
    ASSERT_EQ(hits.size(), 1u);
    // Damage grows with speed up to 20 m/s: 10 / 20 x 80 = 40.
    EXPECT_EQ(hits[0], 40) << "half the value at half the full-damage speed";
    EXPECT_LE(BodyOf(enemy).GetVelocity().magnitude(), 20.0f + 1e-3f);
    // No step runs between the call and this reading, so the throw has to be on the body as soon
    // as the call returns. It follows the hit direction at close to the 10 m/s impact speed and
    // stays under the 20 m/s cap.
    EXPECT_GT(BodyOf(enemy).GetVelocity().x, 9.0f);
}

TEST_F(VehicleDamageTest, AWreckExplodesOnceAndACarIsRemoved) {
    GameObject& fx = GameObject::Create("Boom");
    fx.SetActive(false);
    GameObject& car = MakeBox("Wreck", Vector3(0.0f, 2.0f, 0.0f), Vector3::one, BodyKind::Dynamic);
    auto& health = car.AddComponent<vHealthController>();
    auto& wreck = car.AddComponent<qvVWDeadExplosion>();
    wreck.explosionFx = Ref<GameObject>(&fx);
    int explosions = 0;
    wreck.OnExplosion.Subscribe([&explosions] { ++explosions; });
    // Having this component is what makes the wreck count as a drivable car, and so be removed
    // after the explosion.
    car.AddComponent<CarController>();
    Step(2);

    DamageRecord blast(500);
    // The type decides whether the body is thrown. With "Explosion" the mass drops to 50; the next
    // test leaves the type unset and the mass stays as it was.
    blast.damageType = "Explosion";
    health.TakeDamage(blast);
    // The count must stay at one however often a dead vehicle is told of damage, or effects and
    // listeners would run again.
    wreck.OnReceiveDamage(blast);  // a second notice while dead
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(wreck.isTriggered);
    EXPECT_FLOAT_EQ(BodyOf(car).GetMass(), 50.0f);
    // Taken before the step because the car is gone afterwards; the Ref then turns false, whereas
    // the plain reference could no longer be used.
    Ref<GameObject> carRef(&car);
    Step();
    EXPECT_FALSE(carRef) << "a drivable car is destroyed with its attached effect";
}

TEST_F(VehicleDamageTest, AnotherDamageTypeExplodesWithoutThrowingTheBody) {
    GameObject& car = MakeBox("Wreck", Vector3(0.0f, 2.0f, 0.0f), Vector3::one, BodyKind::Dynamic);
    // A mass well away from 50 makes an unwanted throw visible.
    BodyOf(car).SetMass(900.0f);
    auto& health = car.AddComponent<vHealthController>();
    auto& wreck = car.AddComponent<qvVWDeadExplosion>();
    Step(2);
    health.TakeDamage(DamageRecord(500));
    EXPECT_TRUE(wreck.isTriggered);
    EXPECT_FLOAT_EQ(BodyOf(car).GetMass(), 900.0f);
}

class ForceReceiverTest : public VehicleDamageTest {
protected:
    void SetUp() override {
        crate = &MakeBox("Crate", Vector3(0.0f, 3.0f, 0.0f), Vector3::one, BodyKind::Dynamic, kTargetLayer);
        Rigidbody& body = BodyOf(*crate);
        body.SetMass(300.0f);
        body.SetDrag(0.2f);
        body.SetAngularDrag(0.7f);
        body.SetUseGravity(false);
        body.SetInterpolation(RigidbodyInterpolation::Interpolate);
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        // The receiver comes after the body has its settings, and the steps then let it start.
        // What the body holds at that point is what ExpectOriginalSettings wants back later.
        receiver = &crate->AddComponent<qvVWExternalForceReceiver>();
        Step(2);
    }

    void ExpectOriginalSettings() {
        Rigidbody& body = BodyOf(*crate);
        EXPECT_FLOAT_EQ(body.GetMass(), 300.0f);
        EXPECT_FLOAT_EQ(body.GetDrag(), 0.2f);
        EXPECT_FLOAT_EQ(body.GetAngularDrag(), 0.7f);
        EXPECT_FALSE(body.GetUseGravity());
        EXPECT_EQ(body.GetInterpolation(), RigidbodyInterpolation::Interpolate);
        EXPECT_EQ(body.GetConstraints(), RigidbodyConstraints::FreezeRotation);
    }

    GameObject* crate = nullptr;
    qvVWExternalForceReceiver* receiver = nullptr;
};

TEST_F(ForceReceiverTest, APushFreesTheBodyThenItSettlesUprightWithItsOwnSettings) {
    // Pitch 30 and roll 10 must both be gone at the end, while the 70 degrees of yaw are not
    // checked.
    crate->GetTransform().SetRotation(Quaternion::Euler(30.0f, 70.0f, 10.0f));
    receiver->SetExternalForce(50.0f);
    Rigidbody& body = BodyOf(*crate);
    EXPECT_FLOAT_EQ(body.GetMass(), 50.0f);
    EXPECT_TRUE(body.GetUseGravity());
    EXPECT_EQ(body.GetConstraints(), RigidbodyConstraints::None);

    receiver->SetExternalForce(10.0f);
    EXPECT_FLOAT_EQ(body.GetMass(), 50.0f) << "a push during a push is ignored";

    // The two phases follow one another: by 1.6 s the push is over and settling has begun, and 2.1
    // s later, 3.7 s after the push, settling is over too.
    RunFor(1.6);
    EXPECT_FALSE(receiver->UnderExternalForce());
    EXPECT_TRUE(receiver->UnderResetPositioning());
    RunFor(2.1);
    EXPECT_FALSE(receiver->UnderResetPositioning());
    ExpectOriginalSettings();
    Vector3 euler = crate->GetTransform().GetEulerAngles();
    // DeltaAngle folds the angle around zero, so an upright crate that reads 359.995 counts as
    // -0.005 and not as almost a full turn.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.x), 0.0f, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, euler.z), 0.0f, 1e-2f);
}

TEST_F(ForceReceiverTest, APushWhileSettlingStillRestoresTheOriginalSettings) {
    receiver->SetExternalForce(50.0f);
    RunFor(2.0);  // settling, with the free settings on the body
    ASSERT_TRUE(receiver->UnderResetPositioning());
    // The body still carries the free settings here. A receiver that recorded them afresh on this
    // push would later restore a mass of 50 in place of 300, which the final check would catch.
    receiver->SetExternalForce(60.0f);
    EXPECT_FALSE(receiver->UnderResetPositioning()) << "the new push stops the settling";
    RunFor(4.0);
    ASSERT_FALSE(receiver->UnderExternalForce());
    ASSERT_FALSE(receiver->UnderResetPositioning());
    ExpectOriginalSettings();
}

}  // namespace
