/*
 * Follows the grappling rope from aiming through the throw to the pull, along with the ways in
 * which it can be refused or broken off. MakeRopeHero places a wall in front of a fixed camera and
 * builds a hero whose rope aims through that camera. The aim press starts a delay of half a
 * second, after which the throw begins and the animation's events start the pull, so the tests
 * depend on how long they run between checks. Clear removes the objects and zeroes the counters
 * for tests that build several heroes.
 */
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvGrapplingRopeCollectable.h"
#include "addon/abilities/qvSpringRope.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "packages/thirdperson/HeadTrack.h"
#include "tests/addon/abilities/AbilityHeroRig.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using State = qvGrapplingRope::GrapplingRopeStateType;

// The hero at the origin looking at a wall 10 m ahead, seen from a camera behind its head. The wall is a
// building unless the test says otherwise.
class qvGrapplingRopeTest : public AbilityHeroRig {
protected:
    qvGrapplingRope& MakeRopeHero(const char* wallTag = "Buildings",
                                  const std::function<void(qvGrapplingRope&)>& setup = {}) {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetTag(wallTag);
        // The wall is 1 m thick, so its near face is at z = 10. The camera looks straight ahead
        // from a height of 2.5 m, within the wall's 0 to 6 m, and so has the wall in its
        // crosshair.
        wall.GetTransform().SetPosition(Vector3(0.0f, 3.0f, 10.5f));
        wall.AddComponent<BoxCollider>().SetSize(Vector3(6.0f, 6.0f, 1.0f));
        GameObject& cameraObject = GameObject::Create("AimCamera");
        cameraObject.GetTransform().SetPosition(Vector3(0.0f, 2.5f, -2.0f));
        camera_ = &cameraObject.AddComponent<Camera>();
        MakeHero(Vector3::zero, [&](GameObject& made) {
            made.AddComponent<HeadTrack>();
            GameObject& ropeObject = GameObject::Create("SpringRope");
            ropeObject.GetTransform().SetParent(&made.GetTransform(), false);
            ropeObject.AddComponent<LineRenderer>();
            ropeObject.AddComponent<AudioSource>();
            springRope_ = &ropeObject.AddComponent<qvSpringRope>();
            rope_ = &made.AddComponent<qvGrapplingRope>();
            rope_->springRope = springRope_;
            rope_->targetCamera = camera_;
            // Set before the setup callback, so a test can still give the rope a stamina cost.
            rope_->grapplingStamina = 0.0f;
            rope_->OnFinishAction.AddListener([this] { ++finished_; });
            rope_->OnRopeEmpty.AddListener([this] { ++empty_; });
            if (setup) {
                setup(*rope_);
            }
        });
        // A spring rope without a hand only logs an error when thrown, so the hand must be set
        // before the first throw.
        springRope_->SetThrowTransform(rightHand);
        // Lets the ability look through the camera, so that the anchor flag is up to date when the
        // test reads it.
        RunFrames(2);
        return *rope_;
    }

    void PressAim() { PressKey(KeyCode::T); }

    // Finds the objects by name and skips those that are missing, so it works after any case. The
    // rope object is a child of the hero and goes with it.
    void Clear() {
        for (const char* name : {"Hero", "Wall", "AimCamera", "Ground"}) {
            if (GameObject* object = GameObject::Find(name)) {
                Object::DestroyImmediate(object);
            }
        }
        finished_ = 0;
        empty_ = 0;
    }

    Camera* camera_ = nullptr;
    qvGrapplingRope* rope_ = nullptr;
    qvSpringRope* springRope_ = nullptr;
    int finished_ = 0;
    int empty_ = 0;
};

TEST_F(qvGrapplingRopeTest, TheAimPressThrowsHalfASecondLaterAndPullsTheHeroToTheAnchor) {
    qvGrapplingRope& rope = MakeRopeHero();
    ASSERT_TRUE(rope.IsAvailable());
    EXPECT_TRUE(rope.THrowRopeBool) << "the wall under the crosshair is an anchor";

    PressAim();
    EXPECT_EQ(rope.GetGrapplingRopeState(), State::Aiming);
    EXPECT_TRUE(rope.isOnAction);
    RunFor(0.4);
    EXPECT_EQ(rope.GetGrapplingRopeState(), State::Aiming) << "not yet half a second";
    // Brings the time since the press to 0.55 s, just past the delay.
    RunFor(0.15);
    EXPECT_EQ(rope.GetGrapplingRopeState(), State::Throw);

    RunFor(0.6);
    ASSERT_EQ(rope.GetGrapplingRopeState(), State::GrapplingMove) << "the throw animation's events ran";
    EXPECT_TRUE(springRope_->isOnAction);
    EXPECT_FALSE(body->GetUseGravity());
    // A copy of the anchor, so that the distance check below does not depend on what the field
    // holds after the move.
    Vector3 anchor = rope.targetPosition;

    // At most 200 frames of 0.02 s, or four seconds. A pull that gets stuck leaves the loop and
    // fails at the state check below.
    for (int i = 0; i < 200 && rope.GetGrapplingRopeState() != State::None; ++i) {
        RunFrames(1, 0.02);
    }
    EXPECT_EQ(rope.GetGrapplingRopeState(), State::None);
    EXPECT_EQ(finished_, 1);
    EXPECT_LT(Vector3::Distance(hero->GetTransform().GetPosition(), anchor), 1.0f);
    EXPECT_TRUE(body->GetUseGravity());
    EXPECT_FALSE(input->lockInput);
}

TEST_F(qvGrapplingRopeTest, AnAimPressAtSomethingNotABuildingDoesNothing) {
    qvGrapplingRope& rope = MakeRopeHero("Untagged");
    EXPECT_FALSE(rope.THrowRopeBool);
    PressAim();
    // Twice the aim delay, so a throw that was wrongly scheduled would have shown by now.
    RunFor(1.0);
    EXPECT_EQ(rope.GetGrapplingRopeState(), State::None);
    EXPECT_FALSE(springRope_->isOnAction);
}

struct AimEndCase {
    // It receives the controller as well as the rope, because a death is set on the controller and
    // the rope has to notice it by itself.
    const char* name;
    std::function<void(qvGrapplingRope&, qvThirdPersonController&)> end;
};

// The half-second call must not throw once the aim has ended, however it ended.
const AimEndCase kAimEndCases[] = {
    {"interrupted", [](qvGrapplingRope& r, qvThirdPersonController&) { r.Interrupt(); }},
    {"cancelled", [](qvGrapplingRope& r, qvThirdPersonController&) { r.SetAimingMode(false, true); }},
    {"dead", [](qvGrapplingRope&, qvThirdPersonController& c) { c.isDead = true; }},
};

TEST_F(qvGrapplingRopeTest, NoThrowFollowsAnAimThatEnded) {
    for (const AimEndCase& c : kAimEndCases) {
        SCOPED_TRACE(c.name);
        qvGrapplingRope& rope = MakeRopeHero();
        PressAim();
        // Short of the half second, so the delayed throw is still pending when the aim is ended.
        RunFor(0.2);
        ASSERT_TRUE(rope.isAiming);

        c.end(rope, *controller);
        // Well past the moment of the pending throw, and long enough for a rope thrown by mistake
        // to show.
        RunFor(1.5);

        EXPECT_EQ(rope.GetGrapplingRopeState(), State::None);
        EXPECT_FALSE(rope.isAiming || rope.isThrowing || rope.isOnAction);
        EXPECT_FALSE(input->aimMode) << "the input left its aim mode";
        EXPECT_FALSE(springRope_->isOnAction) << "no rope was thrown";
        Clear();
    }
}

TEST_F(qvGrapplingRopeTest, InterruptDuringThePullGivesBackGravityInputAndCamera) {
    qvGrapplingRope& rope = MakeRopeHero();
    PressAim();
    // Half a second of aiming and about 0.6 s of throw animation have to pass before the pull
    // begins.
    RunFor(1.2);
    ASSERT_EQ(rope.GetGrapplingRopeState(), State::GrapplingMove);

    rope.Interrupt();

    EXPECT_EQ(rope.GetGrapplingRopeState(), State::None);
    EXPECT_FALSE(rope.isOnMoveAction);
    EXPECT_TRUE(body->GetUseGravity());
    EXPECT_FALSE(input->lockInput);
    EXPECT_FALSE(controller->isCrouching);
    EXPECT_EQ(springRope_->GetGameObject().GetComponent<LineRenderer>()->positionCount(), 501)
        << "drawn until the next late step";
    // Interrupt changes the state immediately, but the rope clears its points only when it next
    // draws, so the line needs this one tick.
    Tick();
    EXPECT_EQ(springRope_->GetGameObject().GetComponent<LineRenderer>()->positionCount(), 0) << "let go at once";
    // The finish event is for moves that end by themselves, not for broken ones.
    EXPECT_EQ(finished_, 0);
}

struct RopeCountCase {
    const char* name;
    bool unlimited;
    int amount;
    State stateAfterPress;
    int amountAfterThrow;
    int emptyEvents;
};

// A rope is spent at the throw, not at the press, so the amounts are those after the delay: 2
// becomes 1. With none left the press raises the empty event and aiming does not begin.
const RopeCountCase kRopeCountCases[] = {
    {"unlimited never counts", true, 0, State::Aiming, 0, 0},
    {"a limited rope spends one", false, 2, State::Aiming, 1, 0},
    {"none left refuses the aim", false, 0, State::None, 0, 1},
};

TEST_F(qvGrapplingRopeTest, RopeCountsAreLimitedUnlimitedAndNeverNegative) {
    for (const RopeCountCase& c : kRopeCountCases) {
        SCOPED_TRACE(c.name);
        qvGrapplingRope& rope = MakeRopeHero("Buildings", [&](qvGrapplingRope& r) {
            r.useUnlimitedRope = c.unlimited;
            r.ropeAmount = c.amount;
        });
        PressAim();
        EXPECT_EQ(rope.GetGrapplingRopeState(), c.stateAfterPress);
        EXPECT_EQ(empty_, c.emptyEvents);
        // Covers the aim delay and the throw event that takes the rope from the count.
        RunFor(0.8);
        EXPECT_EQ(rope.ropeAmount, c.amountAfterThrow);
        // With the count already at 0 a second event must not bring it to -1; with unlimited ropes
        // the count is not touched.
        rope.ThrowRope();  // an event raised twice
        EXPECT_GE(rope.ropeAmount, 0);
        rope.Interrupt();
        Clear();
    }
}

TEST_F(qvGrapplingRopeTest, TheHeroPicksUpRopesUpToTheMaximum) {
    qvGrapplingRope& rope = MakeRopeHero("Buildings", [](qvGrapplingRope& r) {
        r.useUnlimitedRope = false;
        // One below the maximum of 10, so that a pick-up of one fits and a pick-up of two does
        // not.
        r.ropeAmount = 9;
    });
    GameObject& pickUp = GameObject::Create("RopePickUp");
    pickUp.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    pickUp.AddComponent<SphereCollider>().SetIsTrigger(true);
    qvGrapplingRopeCollectable& collectable = pickUp.AddComponent<qvGrapplingRopeCollectable>();
    collectable.amount = 2;
    int maxReached = 0;
    collectable.onReachedMaxAmount.AddListener([&] { ++maxReached; });
    // The pick-up has to register the hero standing in its trigger before it can hand over a rope.
    RunFrames(3, 0.02);

    collectable.CollectGrapplingRope();
    // A pick-up that does not fit is refused as a whole: 9 + 2 is over 10, so the count stays at 9
    // instead of being filled up to 10, and the event is raised.
    EXPECT_EQ(rope.ropeAmount, 9);
    EXPECT_EQ(maxReached, 1);

    collectable.amount = 1;
    collectable.CollectGrapplingRope();
    // The refused pick-up stayed usable, so the same one now brings 9 to 10; its object is gone
    // after this tick.
    Tick();
    EXPECT_EQ(rope.ropeAmount, 10);
    EXPECT_EQ(GameObject::Find("RopePickUp"), nullptr);
}

}  // namespace
