#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/Ragdoll.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using ShippedHeroRigTest = testing_support::EngineFixture;

// Both heroes of the shipped scene carry the head track and a ragdoll of hips, head and two legs on joints, each
// limb passing hits to the hero's health; the selected one goes limp on a ragdoll hit and stands up again.
TEST_F(ShippedHeroRigTest, TheShippedHeroesHaveLimbsOnJointsAHeadTrackAndARagdoll) {
    SceneManager::LoadScene("GamePlay");
    RunFor(2.0);

    GameObject* hero = PlayerSkinsHandler::Instance->SelectedPlayer.Resolve();
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->GetComponent<HeadTrack>(), nullptr);
    Ragdoll* ragdoll = hero->GetComponent<Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_EQ(ragdoll->limbs.size(), 4u);
    for (const Ref<Rigidbody>& limb : ragdoll->limbs) {
        SCOPED_TRACE(limb->GetGameObject().GetName());
        EXPECT_TRUE(limb->IsKinematic()) << "following the animation";
        LimbDamageReceiver* receiver = limb->GetComponent<LimbDamageReceiver>();
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->FindHealthController(), hero->GetComponent<qvThirdPersonController>());
        if (limb.Resolve() != ragdoll->GetHips()) {
            const ConstraintJoint* joint = limb->GetComponent<HingeJoint>();
            if (joint == nullptr) {
                joint = limb->GetComponent<CharacterJoint>();
            }
            ASSERT_NE(joint, nullptr);
            EXPECT_EQ(joint->connectedBody.Resolve(), ragdoll->GetHips());
        }
    }

    DamageRecord knock(5);
    knock.activeRagdoll = true;
    DamageDelivery::ApplyDamage(ragdoll->GetHips()->GetGameObject(), knock);
    EXPECT_TRUE(ragdoll->IsActive());
    RunFor(6.0);
    EXPECT_FALSE(ragdoll->IsActive());
    EXPECT_FALSE(hero->GetComponent<qvThirdPersonController>()->ragdolled);
}

// Every ride and run hides the hero and shows it again; left alone afterwards he stands where he was shown.
TEST_F(ShippedHeroRigTest, TheHeroHiddenAndShownAgainStandsStill) {
    SceneManager::LoadScene("GamePlay");
    RunFor(2.0);
    GameObject* hero = PlayerSkinsHandler::Instance->SelectedPlayer.Resolve();
    ASSERT_NE(hero, nullptr);

    hero->SetActive(false);
    RunFor(0.5);
    hero->SetActive(true);
    RunFor(0.5);
    Vector3 shown = hero->GetTransform().GetPosition();
    RunFor(2.0);
    Vector3 moved = hero->GetTransform().GetPosition() - shown;
    EXPECT_LT(Vector3(moved.x, 0.0f, moved.z).magnitude(), 0.1f);
}

}  // namespace
