/*
 * Checks that the IK controller pins a character's hands and feet to four target transforms, by
 * reading back the writes and goal values that the Animator holds. MakeCharacter builds the
 * character, its pins and its weights, and AppendGoal spells out the writes expected for one limb.
 * The first test compares the whole order of writes within one frame and then the poses and
 * weights they leave. The second takes away the animator, then a single pin, and looks at what is
 * skipped and what is logged.
 */
#include "hero/PlayerIKController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The one state loops, so the animator keeps playing however many frames a test runs.
constexpr std::string_view kOneLayer = R"({"layers": [
    {"name": "Base", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

class PlayerIKControllerTest : public testing_support::EngineFixture {
protected:
    // An animated character whose four limbs have pins at distinct poses.
    PlayerIKController& MakeCharacter() {
        std::string error;
        std::unique_ptr<AnimatorController> controller =
            AnimatorControllerLoader::LoadText(kOneLayer, "Climber.json", error);
        EXPECT_NE(controller, nullptr) << error;
        GameObject& character = GameObject::Create("Character");
        Animator& animator = character.AddComponent<Animator>();
        // The asset store takes the controller over by move and the animator receives only a Ref,
        // so the controller does not end with this function's local pointer.
        AnimatorController& added = Assets::Add<AnimatorController>("Climber", std::move(controller));
        animator.SetController(Ref<AnimatorController>(added));
        PlayerIKController& ik = character.AddComponent<PlayerIKController>();
        ik.animator = Ref<Animator>(animator);
        ik.rightHandTarget = MakePin("RightHandPin", 1.0f);
        ik.leftHandTarget = MakePin("LeftHandPin", 2.0f);
        ik.rightFootTarget = MakePin("RightFootPin", 3.0f);
        ik.leftFootTarget = MakePin("LeftFootPin", 4.0f);
        // Hands and feet get different weights, so a limb that used the wrong one would show up.
        ik.handIKWeight = 0.7f;
        ik.footIKWeight = 0.4f;
        return ik;
    }

    // The pose follows from one number: place 2 gives position (2, 4, -2) and a yaw of 40 degrees.
    // With places 1 to 4 no two pins share a position or a rotation, so swapped limbs cannot go
    // unnoticed.
    static Ref<Transform> MakePin(const char* name, float place) {
        GameObject& pin = GameObject::Create(name);
        pin.GetTransform().SetPositionAndRotation(Vector3(place, place * 2.0f, -place),
                                                  Quaternion::Euler(0.0f, place * 20.0f, 0.0f));
        return Ref<Transform>(&pin.GetTransform());
    }

    // Position weight, position, rotation weight, rotation: the goal's four writes, in that order.
    static void AppendGoal(std::vector<AnimatorIKWrite>& writes, AvatarIKGoal goal) {
        for (AnimatorIKValue value : {AnimatorIKValue::PositionWeight, AnimatorIKValue::Position,
                                      AnimatorIKValue::RotationWeight, AnimatorIKValue::Rotation}) {
            writes.push_back({goal, value});
        }
    }
};

TEST_F(PlayerIKControllerTest, EveryFrameAndInTheIKPassTheHandsThenTheFeetArePinnedInOrder) {
    PlayerIKController& ik = MakeCharacter();
    Animator& animator = *ik.animator;
    // The first frame covers start-up. Its writes are thrown away, so the list compared below
    // belongs to the second frame alone.
    Tick();
    animator.ClearIKWrites();

    Tick();

    std::vector<AnimatorIKWrite> pass;
    for (AvatarIKGoal goal :
         {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
        AppendGoal(pass, goal);
    }
    std::vector<AnimatorIKWrite> frame = pass;  // the frame's own step, then the animator's IK pass
    // One pass is four goals with four writes each, 16 in all; appending it again gives the 32
    // writes expected in a frame. The comparison covers order and count, so an extra, missing or
    // swapped write fails.
    frame.insert(frame.end(), pass.begin(), pass.end());
    EXPECT_EQ(animator.GetIKWrites(), frame);

    struct Pinned {
        AvatarIKGoal goal;
        Ref<Transform> pin;
        float weight;
    };
    const Pinned pinned[] = {
        {AvatarIKGoal::RightHand, ik.rightHandTarget, 0.7f},
        {AvatarIKGoal::LeftHand, ik.leftHandTarget, 0.7f},
        {AvatarIKGoal::RightFoot, ik.rightFootTarget, 0.4f},
        {AvatarIKGoal::LeftFoot, ik.leftFootTarget, 0.4f},
    };
    for (const Pinned& p : pinned) {
        SCOPED_TRACE(static_cast<int>(p.goal));
        // Compared exactly: the pin's pose has to arrive unchanged, and the weight is held beside
        // it rather than blended into it.
        EXPECT_EQ(animator.GetIKPosition(p.goal), p.pin->GetPosition());
        EXPECT_EQ(animator.GetIKRotation(p.goal), p.pin->GetRotation());
        EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(p.goal), p.weight);
        EXPECT_FLOAT_EQ(animator.GetIKRotationWeight(p.goal), p.weight);
    }
}

TEST_F(PlayerIKControllerTest, WithoutAnAnimatorNothingIsPinnedAndAMissingPinIsNamedOnceAndSkipped) {
    PlayerIKController& ik = MakeCharacter();
    Animator& animator = *ik.animator;
    // The link is cut before the first frame runs; the local reference still reaches the animator,
    // so its empty write list can be checked.
    ik.animator = {};
    RunFrames(2);
    EXPECT_TRUE(animator.GetIKWrites().empty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "without an animator there is nothing to warn about";

    PlayerIKController& second = MakeCharacter();
    Animator& secondAnimator = *second.animator;
    second.leftHandTarget = {};
    // Several frames meet the missing pin, yet the count below allows a single warning.
    RunFrames(3);

    ExpectWarning("leftHandTarget is unset");
    EXPECT_EQ(log().Count(LogLevel::Warning, "leftHandTarget"), 1);
    for (const AnimatorIKWrite& write : secondAnimator.GetIKWrites()) {
        // No write at all is allowed for the left hand, not even a weight of zero.
        EXPECT_NE(write.goal, AvatarIKGoal::LeftHand);
    }
    // The left foot is the last limb in the order, after the skipped left hand, so its pose shows
    // that the sequence carries on past the gap.
    EXPECT_EQ(secondAnimator.GetIKPosition(AvatarIKGoal::LeftFoot), second.leftFootTarget->GetPosition())
        << "the other limbs are still pinned";
}

}  // namespace
