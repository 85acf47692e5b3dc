#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/HeadTrack.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Degrees of turn about the vertical axis of a transform's forward.
float YawOf(const Transform& transform) {
    Vector3 forward = transform.GetForward();
    return Mathf::Atan2(forward.x, forward.z) * Mathf::Rad2Deg;
}

// A standing character with a spine and a head below it, looking at a target 45 degrees to its right.
class HeadTrackTest : public testing_support::EngineFixture {
protected:
    HeadTrackTest() {
        testing_support::MakeGroundPlane();
        GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", Vector3::zero);
        controller_ = &hero.AddComponent<qvThirdPersonController>();
        input_ = &hero.AddComponent<qvThirdPersonInput>();
        GameObject& spine = GameObject::Create("Spine");
        spine.GetTransform().SetParent(&hero.GetTransform(), false);
        spine.GetTransform().SetLocalPosition(Vector3(0.0f, 1.2f, 0.0f));
        GameObject& head = GameObject::Create("Head");
        head.GetTransform().SetParent(&spine.GetTransform(), false);
        head.GetTransform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
        track_ = &hero.AddComponent<HeadTrack>();
        track_->spine = &spine.GetTransform();
        track_->head = &head.GetTransform();
        GameObject& target = GameObject::Create("LookTarget");
        target.GetTransform().SetPosition(Vector3(5.0f, 1.7f, 5.0f));
        track_->SetLookTarget(&target.GetTransform());
        target_ = &target;
        hero.SetActive(true);
        spine_ = &spine.GetTransform();
        head_ = &head.GetTransform();
    }

    qvThirdPersonController* controller_ = nullptr;
    qvThirdPersonInput* input_ = nullptr;
    HeadTrack* track_ = nullptr;
    GameObject* target_ = nullptr;
    Transform* spine_ = nullptr;
    Transform* head_ = nullptr;
};

struct ModeCase {
    const char* name;
    bool strafing;
    bool aiming;
    float bodyWeight;
    float headWeight;
};

const ModeCase kModeCases[] = {
    {"free movement", false, false, 0.2f, 0.8f},
    {"strafing", true, false, 0.6f, 0.9f},
    {"aiming wins over strafing", true, true, 0.9f, 1.0f},
};

TEST_F(HeadTrackTest, WeightsFollowTheModeAndTurnTheSpineAndHeadByThem) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.name);
        controller_->isStrafing = c.strafing;
        input_->aimMode = c.aiming;
        RunFor(1.5);

        EXPECT_NEAR(track_->currentBodyWeight, c.bodyWeight, 0.01f);
        EXPECT_NEAR(track_->currentHeadWeight, c.headWeight, 0.01f);
        EXPECT_NEAR(track_->currentYaw, 45.0f, 0.5f);
        EXPECT_NEAR(YawOf(*spine_), 45.0f * c.bodyWeight, 1.0f);
        EXPECT_NEAR(YawOf(*head_), 45.0f * c.headWeight, 1.0f) << "the head's share includes the spine's";
    }

    // Ragdolled, the bones belong to the ragdoll: no weight, and the bones are left where physics puts them.
    controller_->ragdolled = true;
    spine_->SetLocalRotation(Quaternion::Euler(0.0f, -30.0f, 0.0f));
    RunFor(0.5);
    EXPECT_FLOAT_EQ(track_->currentBodyWeight, 0.0f);
    EXPECT_FLOAT_EQ(track_->currentHeadWeight, 0.0f);
    EXPECT_NEAR(YawOf(*spine_), -30.0f, 0.01f);
}

TEST_F(HeadTrackTest, ALookBehindStopsAtTheAngleLimitAndZeroBodyWeightsLeaveTheSpine) {
    target_->GetTransform().SetPosition(Vector3(5.0f, 1.7f, -5.0f));  // 135 degrees to the right
    track_->freeBodyWeight = 0.0f;                                    // as a rider sets it while seated
    RunFor(1.5);

    EXPECT_FLOAT_EQ(track_->currentYaw, track_->horizontalAngleLimit.y);
    EXPECT_NEAR(YawOf(*spine_), 0.0f, 0.01f);
    EXPECT_NEAR(YawOf(*head_), 80.0f * 0.8f, 1.0f);

    // Back to the camera's point: the look position follows the look target no more.
    track_->RemoveLookTarget();
    RunFor(1.5);
    EXPECT_NEAR(track_->currentYaw, 0.0f, 0.5f) << "no camera: the body's own forward";
}

}  // namespace
