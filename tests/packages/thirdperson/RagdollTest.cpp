/*
 * Knocks a jointed character down and checks how it falls, settles and stands up again. Damage to
 * a limb is passed on to the character, and if it asks for a ragdoll the limbs change from
 * following the animation to falling freely while the capsule is switched off. A living character
 * reports that it has settled, waits, then moves to where its hips lie and gives control back to
 * the capsule; a dead one stays down. Loops with a frame cap wait for these events, so a missing
 * event fails a check instead of hanging the test.
 */
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "packages/thirdperson/ContactDamage.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/Ragdoll.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// A running character with three limbs below its root: hips, a head on a neck joint and a leg on a knee-like
// hinge, each with a limb damage receiver.
class RagdollTest : public testing_support::EngineFixture {
protected:
    RagdollTest() {
        testing_support::MakeGroundPlane();
        GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", Vector3::zero);
        controller_ = &hero.AddComponent<qvThirdPersonController>();
        // High enough for the character to survive the knockdowns: 50 damage leaves 950, whereas
        // dying would keep it from standing up again.
        controller_->maxHealth = 1000;
        hero.AddComponent<qvThirdPersonInput>();
        ragdoll_ = &hero.AddComponent<Ragdoll>();

        hips_ = &MakeLimb("Hips", hero.GetTransform(), Vector3(0.0f, 1.0f, 0.0f), 10.0f);
        hips_->AddComponent<BoxCollider>().SetSize(Vector3(0.4f, 0.3f, 0.25f));
        head_ = &MakeLimb("Head", hips_->GetTransform(), Vector3(0.0f, 0.6f, 0.0f), 4.0f);
        head_->AddComponent<SphereCollider>().SetRadius(0.15f);
        CharacterJoint& neck = head_->AddComponent<CharacterJoint>();
        neck.connectedBody = hips_->GetComponent<Rigidbody>();
        // The anchors are local to their own limb. The head sits 0.6 above the hips, so -0.3 puts
        // the neck 0.3 above them; the leg sits 0.5 below, so 0.4 puts the knee at -0.1. The
        // points passed to JointGap repeat these values and must change with them.
        neck.anchor = Vector3(0.0f, -0.3f, 0.0f);
        neck.axis = Vector3::up;
        neck.swingAxis = Vector3::forward;
        leg_ = &MakeLimb("Leg", hips_->GetTransform(), Vector3(0.15f, -0.5f, 0.0f), 6.0f);
        leg_->AddComponent<BoxCollider>().SetSize(Vector3(0.15f, 0.7f, 0.15f));
        HingeJoint& knee = leg_->AddComponent<HingeJoint>();
        knee.connectedBody = hips_->GetComponent<Rigidbody>();
        knee.anchor = Vector3(0.0f, 0.4f, 0.0f);
        knee.axis = Vector3::right;
        knee.useLimits = true;
        knee.minAngle = -80.0f;
        knee.maxAngle = 20.0f;
        // The character is activated once its limbs and joints are complete, so that the ragdoll
        // finds all three of them.
        hero.SetActive(true);
        hero_ = &hero;
        RunFor(0.5);
    }

    // The virtual axis is set through static calls and would otherwise go on steering the
    // character of the next test.
    ~RagdollTest() override { CrossPlatformInputManager::SetAxisZero("Vertical"); }

    // Leaves the collider to the caller, because each limb has its own shape. The receiver is what
    // lets a hit on the limb reach the character.
    static GameObject& MakeLimb(const char* name, Transform& parent, Vector3 localPosition, float mass) {
        GameObject& limb = GameObject::Create(name);
        limb.GetTransform().SetParent(&parent, false);
        limb.GetTransform().SetLocalPosition(localPosition);
        limb.AddComponent<Rigidbody>().SetMass(mass);
        limb.AddComponent<LimbDamageReceiver>();
        return limb;
    }

    // How far apart the two ends of a limb's joint are: 0 while it holds.
    [[nodiscard]] float JointGap(const GameObject& limb, Vector3 anchorOnHips) const {
        // The limb must carry one of the two joint types, so this is for the head and the leg but
        // not for the hips. The second argument is the same joint point in the hips' local space,
        // and the distance is taken between the two in world space.
        const ConstraintJoint* joint = limb.GetComponent<HingeJoint>();
        if (joint == nullptr) {
            joint = limb.GetComponent<CharacterJoint>();
        }
        return Vector3::Distance(joint->GetWorldAnchor(), hips_->GetTransform().TransformPoint(anchorOnHips));
    }

    // A hit on the hips that asks for a ragdoll, as a rammed or blasted character takes one.
    void KnockDown() {
        DamageRecord damage(50);
        damage.activeRagdoll = true;
        ASSERT_TRUE(DamageDelivery::ApplyDamage(*hips_, damage));
    }

    GameObject* hero_ = nullptr;
    qvThirdPersonController* controller_ = nullptr;
    Ragdoll* ragdoll_ = nullptr;
    GameObject* hips_ = nullptr;
    GameObject* head_ = nullptr;
    GameObject* leg_ = nullptr;
};

TEST_F(RagdollTest, FollowsTheAnimationUntilAHitKnocksItIntoAFallAsOneLinkedBody) {
    ASSERT_EQ(ragdoll_->limbs.size(), 3u);
    EXPECT_EQ(ragdoll_->GetHips(), hips_->GetComponent<Rigidbody>()) << "the hips lead";
    EXPECT_TRUE(hips_->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_NEAR(hero_->GetTransform().GetPosition().y, 0.0f, 0.05f) << "the limbs do not lift the capsule";

    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    // Taken while running, just before the hit, so that the hips' later travel can be told apart
    // from the capsule, which must not move on.
    float knockedAt = hero_->GetTransform().GetPosition().z;
    KnockDown();
    EXPECT_FLOAT_EQ(controller_->currentHealth, 950.0f) << "the limb passed the hit on to the character";
    EXPECT_TRUE(ragdoll_->IsActive());
    EXPECT_TRUE(controller_->ragdolled);
    EXPECT_FALSE(hero_->GetComponent<CapsuleCollider>()->IsEnabled());

    // Keeps the largest gap of the whole fall, because a joint that came apart for a few frames
    // and closed again would look fine at the end.
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        widest = std::max(
            {widest, JointGap(*head_, Vector3(0.0f, 0.3f, 0.0f)), JointGap(*leg_, Vector3(0.15f, -0.1f, 0.0f))});
    }
    EXPECT_LT(widest, 0.1f) << "the joints hold the limbs together through the fall";
    EXPECT_LT(hips_->GetTransform().GetPosition().y, 0.5f) << "down on the ground";
    EXPECT_GT(hips_->GetTransform().GetPosition().z, knockedAt + 0.5f) << "it tumbled on from its run";
    EXPECT_NEAR(hero_->GetTransform().GetPosition().z, knockedAt, 0.01f) << "the capsule stays where it was hit";
}

// Switched off and on again (a ride, a run), the limbs inside the capsule go back to ignoring it: left to touch
// it they would push the character along with no input and no velocity of its own.
TEST_F(RagdollTest, AfterBeingSwitchedOffAndOnTheCharacterStandsStill) {
    const CapsuleCollider* capsule = hero_->GetComponent<CapsuleCollider>();
    // The limbs lie inside the capsule, so their ignored collision pairs have to be in force again
    // after the object returns.
    hero_->SetActive(false);
    RunFor(0.2);
    hero_->SetActive(true);
    RunFor(0.2);
    for (const GameObject* limb : {hips_, head_, leg_}) {
        SCOPED_TRACE(limb->GetName());
        for (const Collider* part : limb->GetComponents<Collider>()) {
            EXPECT_TRUE(Physics::GetIgnoreCollision(*part, *capsule));
        }
    }
    // Measured from where the character stands after coming back, with no input given, so any
    // drift comes from contact between bodies.
    Vector3 shown = hero_->GetTransform().GetPosition();
    RunFor(1.0);
    EXPECT_LT(Vector3::Distance(hero_->GetTransform().GetPosition(), shown), 0.05f);
}

TEST_F(RagdollTest, ASensorVolumeRidingWithTheCharacterIsNoLimb) {
    GameObject& sensor = GameObject::Create("Sensor");
    sensor.GetTransform().SetParent(&hero_->GetTransform(), false);
    Rigidbody& body = sensor.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    SphereCollider& volume = sensor.AddComponent<SphereCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(1.2f);
    // The fixture's ragdoll gathered its limbs before the sensor existed, so a second one is added
    // to gather them with the sensor present. The sensor has a rigidbody and a collider like a
    // limb, but its collider is a trigger and it has no damage receiver.
    Ragdoll& fresh = hero_->AddComponent<Ragdoll>();
    Tick();

    EXPECT_EQ(fresh.limbs.size(), 3u);
    EXPECT_TRUE(std::none_of(fresh.limbs.begin(), fresh.limbs.end(),
                             [&](const Ref<Rigidbody>& limb) { return limb.Resolve() == &body; }));
}

TEST_F(RagdollTest, SettlesThenStandsUpWhereTheHipsLieInTheAnimatedPose) {
    // The local poses are recorded before the hit, because the fall moves the limbs away from them
    // and standing up must restore them exactly.
    Vector3 headPose = head_->GetTransform().GetLocalPosition();
    Vector3 legPose = leg_->GetTransform().GetLocalPosition();
    int settled = 0;
    int reset = 0;
    ragdoll_->onSettled.Subscribe([&] { ++settled; });
    ragdoll_->onResetRagdoll.Subscribe([&] { ++reset; });
    // A sideways push carries the fall along x, so standing up where the hips lie differs from
    // standing up at the starting point.
    hero_->GetComponent<Rigidbody>()->SetVelocity(Vector3(2.0f, 0.0f, 0.0f));
    KnockDown();

    // Stops in the frame that reports settling, so the next check sees the ragdoll while it is
    // still lying there.
    for (int frame = 0; frame < 600 && settled == 0; ++frame) {
        Tick();
    }
    ASSERT_EQ(settled, 1);
    EXPECT_TRUE(ragdoll_->IsActive()) << "lies still a moment before standing up";
    Vector3 hips = hips_->GetTransform().GetPosition();
    for (int frame = 0; frame < 120 && reset == 0; ++frame) {
        // Read before each Tick, so after the loop it holds the last position of the lying hips.
        // Once the character stands, the hips are back in the animated pose and no longer show
        // where it lay.
        hips = hips_->GetTransform().GetPosition();
        Tick();
    }
    ASSERT_EQ(reset, 1);
    EXPECT_FALSE(ragdoll_->IsActive());
    EXPECT_FALSE(controller_->ragdolled);
    Vector3 feet = hero_->GetTransform().GetPosition();
    EXPECT_NEAR(feet.x, hips.x, 0.05f);
    EXPECT_NEAR(feet.z, hips.z, 0.05f);
    EXPECT_NEAR(feet.y, 0.0f, 0.05f) << "on the ground below the hips";
    EXPECT_EQ(head_->GetTransform().GetLocalPosition(), headPose);
    EXPECT_EQ(leg_->GetTransform().GetLocalPosition(), legPose);
    EXPECT_TRUE(hips_->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(hero_->GetComponent<CapsuleCollider>()->IsEnabled());

    // Standing again: it runs, with no fall damage from the tumble.
    float health = controller_->currentHealth;
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.5);
    EXPECT_GT(hero_->GetTransform().GetPosition().z, feet.z + 3.0f);
    EXPECT_NEAR(hero_->GetTransform().GetPosition().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(controller_->currentHealth, health);
}

TEST_F(RagdollTest, AShockPadKnocksTheRunnerDownOnceAndItStandsUpToRunOn) {
    GameObject& pad = GameObject::Create("ShockPad");
    // The pad covers z = 3 to 5 and y = 0 to 1, so the runner starting at z = 0 has to enter it.
    pad.GetTransform().SetPosition(Vector3(0.0f, 0.5f, 4.0f));
    BoxCollider& area = pad.AddComponent<BoxCollider>();
    area.SetSize(Vector3(3.0f, 1.0f, 2.0f));
    area.SetIsTrigger(true);
    ContactDamage& shock = pad.AddComponent<ContactDamage>();
    shock.damage = DamageRecord(5);
    shock.damage.activeRagdoll = true;
    shock.targetTags = TagMask{{"Player"}};
    // Longer than the 6 s run below, so the pad is still waiting when the character stands up
    // inside it and cannot strike a second time.
    shock.cooldown = 8.0f;
    hero_->SetTag("Player");
    int knockdowns = 0;
    ragdoll_->onActivateRagdoll.Subscribe([&] { ++knockdowns; });

    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    // Ends on the first knockdown, so the health check that follows sees a single hit: 1000 - 5 =
    // 995.
    for (int frame = 0; frame < 120 && knockdowns == 0; ++frame) {
        Tick();
    }
    ASSERT_EQ(knockdowns, 1);
    EXPECT_FLOAT_EQ(controller_->currentHealth, 995.0f);

    RunFor(6.0);  // falls, settles, stands up in the pad, runs on through it
    EXPECT_FALSE(ragdoll_->IsActive());
    EXPECT_EQ(knockdowns, 1) << "standing up inside the pad does not knock it down again";
    // The pad ends at z = 5, so reaching 8 shows that the character ran on and out of it.
    EXPECT_GT(hero_->GetTransform().GetPosition().z, 8.0f);
}

TEST_F(RagdollTest, ADeadCharacterStaysDownAndAResetWhileInactiveDoesNothing) {
    int reset = 0;
    ragdoll_->onResetRagdoll.Subscribe([&] { ++reset; });
    // The ragdoll is not active yet, so the call must return without raising the reset event.
    ragdoll_->ResetRagdoll();
    EXPECT_EQ(reset, 0);

    // Five times the character's 1000 health, so this one hit both kills it and starts the
    // ragdoll.
    DamageRecord fatal(5000);
    fatal.activeRagdoll = true;
    DamageDelivery::ApplyDamage(*head_, fatal);
    EXPECT_TRUE(controller_->isDead);
    EXPECT_TRUE(ragdoll_->IsActive());
    // Long enough to settle and for a living character to have stood up, as the shock pad test
    // shows within 6 s. The body does settle, but the reset never comes.
    RunFor(10.0);
    EXPECT_TRUE(ragdoll_->isSettled);
    EXPECT_TRUE(ragdoll_->IsActive());
    EXPECT_EQ(reset, 0);
}

}  // namespace
