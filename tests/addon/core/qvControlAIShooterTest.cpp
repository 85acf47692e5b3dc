/*
 * Puts an armed AI character on open ground and checks that it finds its weapon, aims and fires at
 * a player in range, and can change its firing rhythm for a time. The fixture builds the whole
 * gunman and activates it last; the tests then let time run and read the controller, the weapon
 * manager and the gun's aim events. A player is added only in the test that needs a target.
 */
#include "addon/core/qvAIShooterManager.h"
#include "addon/core/qvControlAIShooter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/AIRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

// A gunman with a pistol in its right hand bone, on open ground, facing +z.
class qvControlAIShooterTest : public EngineFixture {
protected:
    // The gun is already in the hand when the AI components are added and the body goes active, so
    // the manager can find it there.
    qvControlAIShooterTest() {
        MakeGroundPlane();
        GameObject& gunman = MakeCapsuleCharacter("Gunman", Vector3::zero);
        gunman.SetTag("Enemy");
        gunman.GetComponent<Rigidbody>()->SetFreezeRotation(true);
        Animator& animator = gunman.AddComponent<Animator>();
        animator.SetController(Assets::Find<AnimatorController>("AIShooterCharacter"));
        GameObject& hand = GameObject::Create("RightHand");
        // With false the hand keeps its local values rather than its world place, and the next
        // line then sets its offset from the body.
        hand.GetTransform().SetParent(&gunman.GetTransform(), false);
        hand.GetTransform().SetLocalPosition({0.3f, 1.3f, 0.4f});
        vShooterWeapon& gun = MakeGunTemplate(MakeBulletTemplate(), 300.0f, 30);
        // gun_ refers to the copy under the hand, not to the template it was made from.
        gun_ = Ref<vShooterWeapon>(
            &Instantiate(gun, hand.GetTransform().GetPosition(), Quaternion::identity, &hand.GetTransform()));

        ai_ = &gunman.AddComponent<qvControlAIShooter>();
        ai_->freeSpeed.movementSmooth = 1000.0f;
        manager_ = &gunman.AddComponent<qvAIShooterManager>();
        manager_->ignoreTags.tags = {"Pedestrian"};
        gunman.AddComponent<AIStateMachineController>();
        gunman.SetActive(true);
    }

    Ref<vShooterWeapon> gun_;
    qvControlAIShooter* ai_ = nullptr;
    qvAIShooterManager* manager_ = nullptr;
};

TEST_F(qvControlAIShooterTest, TakesTheGunInItsHandAndNeverShootsItsOwnKind) {
    Tick();
    EXPECT_EQ(manager_->rightWeapon.Resolve(), &gun_->GetGameObject());
    EXPECT_FALSE(manager_->leftWeapon);
    // The gunman's own tag is added behind the tags already listed; it does not replace them.
    EXPECT_EQ(manager_->ignoreTags.tags, (std::vector<std::string>{"Pedestrian", "Enemy"}));
    EXPECT_TRUE(gun_->ignoreTags.Contains("Enemy")) << "the gun took the list";
}

TEST_F(qvControlAIShooterTest, AimsOnceThePoseIsUpAndShootsAPlayerInRange) {
    int aimsUp = 0;
    gun_->onEnableAim.Subscribe([&aimsUp] { ++aimsUp; });
    RunFor(1.0);
    EXPECT_FALSE(ai_->isAiming) << "nobody to shoot";
    EXPECT_GT(ai_->GetArmsOnlyWeight(), 0.9f) << "the arms hold the gun while not aiming";

    // Seven units straight ahead, the way the gunman faces.
    GameObject& player = AIRig::MakePlayer(Vector3(0.0f, 0.0f, 7.0f));
    const vHealthController& health = *player.GetComponent<vHealthController>();
    RunFor(3.0);

    EXPECT_TRUE(ai_->isAiming);
    EXPECT_TRUE(ai_->canAim);
    EXPECT_TRUE(ai_->aimEnabled);
    // The count started before the player appeared, so a single event also means the aim neither
    // went up during the idle second nor dropped and rose again between bursts.
    EXPECT_EQ(aimsUp, 1) << "the aim goes up once";
    EXPECT_LT(ai_->GetArmsOnlyWeight(), 0.1f);
    EXPECT_LT(health.currentHealth, 100.0f) << "hit by its bursts";

    // Subscribed only now, so the count covers just the move out of range.
    int aimsDown = 0;
    gun_->onDisableAim.Subscribe([&aimsDown] { ++aimsDown; });
    player.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    RunFor(0.5);
    EXPECT_EQ(aimsDown, 1) << "out of range, the aim comes down";
}

TEST_F(qvControlAIShooterTest, TheShootingRhythmCanBeChangedForAWhileAndPutBack) {
    // The last argument becomes maxShotWaiting, and the value it replaces, 2.5, is kept in
    // oldMaxShotWaiting for the restore. No tick is needed, as both calls act at once.
    ai_->ChangeShootingFrequency(0.1f, 0.2f, 5.0f, 6.0f);
    EXPECT_FLOAT_EQ(ai_->maxShotWaiting, 6.0f);
    EXPECT_FLOAT_EQ(ai_->oldMaxShotWaiting, 2.5f);
    ai_->RestoreShootingFrequency();
    EXPECT_FLOAT_EQ(ai_->minTimeShooting, 1.0f);
    EXPECT_FLOAT_EQ(ai_->maxTimeShooting, 2.0f);
    EXPECT_FLOAT_EQ(ai_->minShotWaiting, 1.0f);
    EXPECT_FLOAT_EQ(ai_->maxShotWaiting, 2.5f);
}

}  // namespace
