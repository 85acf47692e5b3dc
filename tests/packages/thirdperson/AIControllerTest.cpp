/*
 * Runs AI characters through patrol, sight, chase, attack, death, following and head tracking in a
 * simulated scene. AIRig builds the characters, and a test advances frames with Tick, RunFrames or
 * RunFor so that sensing, the state machine and movement act together. Results are read from the
 * state machine, the current target, the speed and the rigidbody. Where a setting must be in place
 * before the character wakes, the test takes an inactive one, configures it and then activates it.
 */
#include "addon/core/qvAICompanion.h"
#include "addon/core/qvControlAIMelee.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/AIHeadTrack.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"
#include "packages/thirdperson/vHealthController.h"
#include "tests/support/AIRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using testing_support::AIRig;
using State = AIStateMachineController::AIState;

namespace {

class AIControllerTest : public testing_support::EngineFixture {
protected:
    // Initialised with the fixture, so the ground exists before a test body creates its
    // characters.
    GameObject& ground_ = testing_support::MakeGroundPlane();

    // Compares positions on the ground plane only. The arguments are copies, so clearing their
    // height leaves the caller's vectors alone.
    static float FlatDistance(Vector3 a, Vector3 b) {
        a.y = 0.0f;
        b.y = 0.0f;
        return Vector3::Distance(a, b);
    }
    // Looks up the state machine on the same object and dereferences it unchecked, so it must not
    // be called on a corpse whose components were removed.
    static State StateOf(const Component& ai) { return ai.GetComponent<AIStateMachineController>()->GetState(); }
};

// With nothing to fight the enemy walks its area point after point, by velocity, at its walking speed.
TEST_F(AIControllerTest, PatrolsItsWaypointsInOrderAtWalkingSpeed) {
    WaypointArea& area = AIRig::MakeWaypointArea("Route", {{0.0f, 0.0f, 6.0f}, {6.0f, 0.0f, 6.0f}});
    qvControlAIMelee& ai = AIRig::MakeMeleeEnemy("Guard", Vector3::zero);
    ai.SetWaypointArea(Ref<WaypointArea>(&area));
    const Vector3 first{0.0f, 0.0f, 6.0f};
    const Vector3 second{6.0f, 0.0f, 6.0f};

    // Both minima start far above any distance on this route, so they only drop when the guard
    // really comes near.
    float nearestFirst = 100.0f;
    float nearestSecond = 100.0f;
    float fastest = 0.0f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Tick();
        const Vector3 at = ai.GetTransform().GetPosition();
        nearestFirst = std::min(nearestFirst, FlatDistance(at, first));
        // The second point counts only after the first has been reached, which is what proves the
        // order. As nearestFirst is a running minimum, the condition stays true once it has been
        // met.
        if (nearestFirst <= ai.stopDistance) {
            nearestSecond = std::min(nearestSecond, FlatDistance(at, second));
        }
        Vector3 velocity = ai._rigidbody->GetVelocity();
        // Vertical speed is dropped so that falling or settling on the ground does not count as
        // walking.
        velocity.y = 0.0f;
        fastest = std::max(fastest, velocity.magnitude());
    }
    EXPECT_EQ(StateOf(ai), State::Patrol);
    EXPECT_LE(nearestFirst, ai.stopDistance + 0.1f);
    EXPECT_LE(nearestSecond, ai.stopDistance + 0.1f) << "then on to the second";
    // Being the maximum over all frames, this shows both that walking speed was reached and that
    // it was never clearly exceeded.
    EXPECT_NEAR(fastest, ai.freeSpeed.walkSpeed, 0.05f);
}

TEST_F(AIControllerTest, AWaypointAreaGoesOnInOrderOrAtRandomAndSkipsInvalidPoints) {
    WaypointArea& area = AIRig::MakeWaypointArea("Route", {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    // Index -1 stands for no point yet, so the walk begins at the first.
    EXPECT_EQ(area.GetNextIndex(-1), 0);
    EXPECT_EQ(area.GetNextIndex(2), 0) << "wraps";
    area.waypoints[1]->isValid = false;
    EXPECT_EQ(area.GetValidPoints().size(), 2u);
    // Indices count the valid points only: with the middle one out, index 1 means the point at z =
    // 3, although it is still the third entry in waypoints.
    EXPECT_EQ(area.GetWaypoint(1)->GetPosition(), Vector3(0, 0, 3));

    area.randomWaypoints = true;
    for (int i = 0; i < 20; ++i) {
        // Two valid points remain, so from index 0 the only other choice is 1 and the random draw
        // has a definite answer.
        EXPECT_EQ(area.GetNextIndex(0), 1) << "a random walk never picks the point it stands on";
    }
}

struct SightCase {
    const char* Name;
    Vector3 PlayerAt;
    // Runs after the player is created and before the frame in which the guard looks.
    std::function<void(GameObject& player)> Setup;
    bool Seen;
};

// In range, inside the field of view (or very close), of a detection tag, with nothing of the obstacle layers in
// between.
TEST_F(AIControllerTest, NoticesOnlyTargetsItCanSee) {
    const auto none = [](GameObject&) {};
    // The distances isolate one rule at a time: 8 is in range and 13 is not; 6 behind is near
    // enough but outside the field of view; 1.5 behind is close enough for the view angle not to
    // matter.
    const SightCase cases[] = {
        {"ahead, in range", {0.0f, 0.0f, 8.0f}, none, true},
        {"ahead, out of range", {0.0f, 0.0f, 13.0f}, none, false},
        {"behind", {0.0f, 0.0f, -6.0f}, none, false},
        {"behind but close", {0.0f, 0.0f, -1.5f}, none, true},
        {"behind a wall",
         {0.0f, 0.0f, 8.0f},
         [](GameObject&) {
             GameObject& wall = GameObject::Create("Wall");
             // Centred at height 1.5 and 4 high, the wall covers -0.5 to 3.5, and x from -2 to 2,
             // halfway along the line of sight.
             wall.GetTransform().SetPosition({0.0f, 1.5f, 4.0f});
             wall.AddComponent<BoxCollider>().SetSize({4.0f, 4.0f, 0.5f});
         },
         false},
        {"not of a detection tag", {0.0f, 0.0f, 8.0f}, [](GameObject& player) { player.SetTag("Untagged"); }, false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.Name);
        qvControlAIMelee& ai = AIRig::MakeMeleeEnemy("Guard", Vector3::zero);
        GameObject& player = AIRig::MakePlayer(c.PlayerAt);
        c.Setup(player);
        Tick();
        EXPECT_EQ(ai.FindTarget().IsValid(), c.Seen);
        // Destroyed immediately because the next row places a new guard and player without a frame
        // in between.
        Object::DestroyImmediate(Ref<Object>(ai.GetGameObject()));
        Object::DestroyImmediate(Ref<Object>(player));
        // A wall left standing would hide the player in the following row, which expects no
        // sighting because of the tag and not because of an obstacle.
        if (GameObject* wall = GameObject::Find("Wall")) {
            Object::DestroyImmediate(Ref<Object>(wall));
        }
    }
}

// It runs to a player it sees, stops within reach and swings; each swing's window hurts the player once.
TEST_F(AIControllerTest, ChasesAPlayerItSeesAndHitsItWithItsWeapon) {
    qvControlAIMelee& ai = AIRig::MakeMeleeEnemy("Guard", Vector3::zero);
    GameObject& player = AIRig::MakePlayer({0.0f, 0.0f, 8.0f});
    const vHealthController& health = *player.GetComponent<vHealthController>();

    RunFor(0.5);
    EXPECT_EQ(StateOf(ai), State::Chase);
    EXPECT_EQ(ai.currentTarget, Ref<Transform>(&player.GetTransform()));
    EXPECT_GT(ai.speedValue, 0.5f) << "running, not walking";

    // Long enough to cover the rest of the 8 m, change from Chase to Attack and land at least one
    // swing.
    RunFor(3.0);
    EXPECT_EQ(StateOf(ai), State::Attack);
    EXPECT_LE(FlatDistance(ai.GetTransform().GetPosition(), player.GetTransform().GetPosition()),
              ai.attackDistance + 0.1f);
    EXPECT_LT(health.GetCurrentHealth(), 100.0f);
    EXPECT_EQ(static_cast<int>(health.GetCurrentHealth()) % 10, 0) << "whole swings of 10";
}

// Damage from anyone it is meant to fight makes that sender its target, even one it could not see; a deadly hit
// (the hero's powers deal 200) kills it, and a dead AI stops and forgets its target.
TEST_F(AIControllerTest, TurnsOnWhoeverHurtsItAndStopsWhenKilled) {
    qvControlAIMelee& ai = AIRig::MakeMeleeEnemy("Guard", Vector3::zero);
    GameObject& player = AIRig::MakePlayer({0.0f, 0.0f, -9.0f});
    GameObject& other = GameObject::Create("OtherEnemy");
    RunFor(0.5);
    // The player is 9 away but behind the guard, so a target acquired later can only come from the
    // damage.
    ASSERT_FALSE(ai.currentTarget) << "behind it, unseen";

    DamageRecord stray(5);
    stray.sender = Ref<Transform>(&other.GetTransform());
    // The hit still costs health even though its sender is ignored as a target: 100 - 5 here and -
    // 10 for the punch below give the 85 that is checked.
    DamageDelivery::ApplyDamage(ai.GetGameObject(), stray);
    EXPECT_FALSE(ai.currentTarget) << "not someone it fights";

    DamageRecord punch(10);
    punch.sender = Ref<Transform>(&player.GetTransform());
    ASSERT_TRUE(DamageDelivery::ApplyDamage(ai.GetGameObject(), punch));
    EXPECT_FLOAT_EQ(ai.GetCurrentHealth(), 85.0f);
    EXPECT_EQ(ai.currentTarget, Ref<Transform>(&player.GetTransform()));
    RunFor(0.3);
    EXPECT_EQ(StateOf(ai), State::Chase);

    // 200 is more than the 85 health left, so this one hit is deadly.
    DamageRecord power(200);
    power.sender = Ref<Transform>(&player.GetTransform());
    DamageDelivery::ApplyDamage(ai.GetGameObject(), power);
    // Leaves the state machine and the animator time to arrive at their dead states, which are
    // checked separately from the flag.
    RunFor(0.5);
    EXPECT_TRUE(ai.isDead);
    EXPECT_EQ(StateOf(ai), State::Dead);
    EXPECT_FALSE(ai.currentTarget);
    EXPECT_TRUE(ai.animator->GetBool("IsDead"));
    EXPECT_TRUE(ai.animator->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    Vector3 velocity = ai._rigidbody->GetVelocity();
    velocity.y = 0.0f;
    EXPECT_NEAR(velocity.magnitude(), 0.0f, 0.01f);
}

TEST_F(AIControllerTest, ACorpseLosesItsPhysicsAndOtherBehavioursWhenAsked) {
    GameObject& enemy = AIRig::MakeMeleeEnemyInactive("Guard", Vector3::zero);
    // Set while the enemy is inactive, so the option is in place before its first frame.
    enemy.GetComponent<qvControlAIMelee>()->removeComponentsAfterDie = true;
    enemy.SetActive(true);
    qvControlAIMelee& ai = *enemy.GetComponent<qvControlAIMelee>();
    Tick();

    ai.TakeDamage(DamageRecord(500));
    // Removal is checked after two frames and not straight after the deadly hit.
    RunFrames(2);
    EXPECT_NE(enemy.GetComponent<qvControlAIMelee>(), nullptr) << "the motor stays: its dead flag is read";
    EXPECT_NE(enemy.GetComponent<Animator>(), nullptr) << "and the animator, for the death pose";
    EXPECT_EQ(enemy.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(enemy.GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_EQ(enemy.GetComponent<MeleeManager>(), nullptr);
    EXPECT_EQ(enemy.GetComponent<AIStateMachineController>(), nullptr);
    RunFrames(2);  // the motor carries on without its body
}

// A companion with nobody to fight stays near its leader: it runs when far behind and stops within the follow
// distance.
TEST_F(AIControllerTest, ACompanionKeepsUpWithItsLeader) {
    GameObject& leader = AIRig::MakePlayer({0.0f, 0.0f, 12.0f});
    GameObject& body = AIRig::MakeMeleeEnemyInactive("Sidekick", Vector3::zero);
    // Without this the companion could take its own leader for a target; with only "Enemy" listed
    // it has nobody to fight here.
    body.GetComponent<qvControlAIMelee>()->detectionTags = TagMask{{"Enemy"}};
    qvAICompanion& companion = body.AddComponent<qvAICompanion>();
    body.SetActive(true);
    qvControlAIMelee& ai = *body.GetComponent<qvControlAIMelee>();

    RunFor(0.5);
    // The test never assigns a leader, so the companion has found the player by itself.
    EXPECT_EQ(companion.leader, Ref<Transform>(&leader.GetTransform())) << "the player by default";
    EXPECT_FLOAT_EQ(ai.speedValue, ai.chaseSpeed) << "far behind: runs";
    RunFor(6.0);
    const float distance = FlatDistance(ai.GetTransform().GetPosition(), leader.GetTransform().GetPosition());
    EXPECT_LE(distance, companion.followDistance + 0.2f);
    // Together with the upper bound this means that it stops beside the leader and does not run
    // into it.
    EXPECT_GT(distance, 1.0f);
    EXPECT_FLOAT_EQ(ai.speedValue, 0.0f) << "close: stands";
}

TEST_F(AIControllerTest, TheHeadTurnsTowardTheTargetWithinItsLimit) {
    GameObject& body = AIRig::MakeMeleeEnemyInactive("Guard", Vector3::zero);
    // The head is added while the body is inactive and is not passed to the track explicitly, so
    // it has to be in place before activation.
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&body.GetTransform(), false);
    head.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    AIHeadTrack& track = body.AddComponent<AIHeadTrack>();
    body.GetComponent<AIStateMachineController>()->SetEnabled(false);  // stand still
    body.SetActive(true);
    qvControlAIMelee& ai = *body.GetComponent<qvControlAIMelee>();
    GameObject& player = AIRig::MakePlayer({4.0f, 0.0f, 4.0f});
    Tick();

    ai.SetCurrentTarget(Ref<Transform>(&player.GetTransform()));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(track.currentWeight, 1.0f);
    const Vector3 look = head.GetTransform().GetForward();
    // The target is 45° to the right, where a level look has x = 0.71; 0.5 corresponds to a turn
    // of 30°.
    EXPECT_GT(look.x, 0.5f) << "turned toward the target on its right";

    // The target stays set and only its position changes, so the weight drops because of the angle
    // and not because the target is lost.
    player.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(track.currentWeight, 0.0f) << "behind it: beyond the limit, the head goes back";
    EXPECT_NEAR(Quaternion::Angle(head.GetTransform().GetRotation(), body.GetTransform().GetRotation()), 0.0f, 0.1f);
}

}  // namespace
