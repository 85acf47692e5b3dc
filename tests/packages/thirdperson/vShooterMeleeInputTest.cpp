/*
 * Plays the on-screen shoot, aim and reload buttons against a hero with a pistol, and judges shots
 * by whether a wall's health drops below 100. The constructor sets up camera, wall and hero, then
 * adds the pistol and waits until it is in hand. HoldShoot is the shared firing step of the two
 * table-driven tests, which restore the wall's health before each row. The camera is never moved,
 * so turning the hero separates the direction it faces from the direction the camera looks.
 */
#include "addon/core/qvShooterMeleeInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

// A hero holding a pistol, a camera behind it and a wall 10 m ahead, shot through the on-screen buttons.
class vShooterMeleeInputTest : public EngineFixture {
protected:
    vShooterMeleeInputTest() : list_(MakeItemList(MakeGunTemplate(MakeBulletTemplate(), 300.0f, 12).GetGameObject())) {
        MakeGroundPlane();
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition(Vector3(0.0f, 1.6f, -3.0f));
        camera.AddComponent<Camera>();
        wall_ = &MakeWall(10.0f, 0.5f);
        GameObject& hero = MakeArmedHero(Vector3::zero, list_);
        input_ = hero.GetComponent<qvShooterMeleeInput>();
        manager_ = hero.GetComponent<ShooterManager>();
        // The hero goes through a frame before its item manager is given the pistol.
        Tick();
        hero.GetComponent<vItemManager>()->AddItem(ItemReference(kPistolId, 1, true));
        // By the end of this wait the tests count on the pistol being the manager's current
        // weapon.
        RunFor(0.3);
    }

    // Lets go of both buttons in case a failed ASSERT or a test such as the aiming one left them
    // down.
    ~vShooterMeleeInputTest() override {
        CrossPlatformInputManager::SetButtonUp("Shoot");
        CrossPlatformInputManager::SetButtonUp("LT");
    }

    // Holds the shot button (and the aim button with `aim`) for half a second, then lets go.
    void HoldShoot(bool aim) {
        if (aim) {
            CrossPlatformInputManager::SetButtonDown("LT");
        }
        CrossPlatformInputManager::SetButtonDown("Shoot");
        RunFor(0.5);
        CrossPlatformInputManager::SetButtonUp("Shoot");
        CrossPlatformInputManager::SetButtonUp("LT");
        // Gives a late bullet time to land before the caller reads the wall's health; 10 m at 300
        // m/s takes about 0.03 s.
        RunFor(0.3);
    }

    ItemList& list_;
    vHealthController* wall_ = nullptr;
    qvShooterMeleeInput* input_ = nullptr;
    ShooterManager* manager_ = nullptr;
};

// One row sets the manager's hip fire switch, whether the aim button is held and whether shooter
// input is locked; expectHit says whether the wall must have lost health.
struct ShotCase {
    const char* name;
    bool hipFire;
    bool aim;
    bool locked;
    bool expectHit;
};

// The locked row turns on both hip fire and aim, so the lock alone can be what stops the shot.
const ShotCase kShotCases[] = {
    {"from the hip", true, false, false, true},
    {"no hip fire and no aim: the gun stays quiet", false, false, false, false},
    {"aimed", false, true, false, true},
    {"a locked shooter input shoots nothing", true, true, true, false},
};

TEST_F(vShooterMeleeInputTest, TheShotButtonFiresAtWhatTheCameraLooksAt) {
    for (const ShotCase& c : kShotCases) {
        SCOPED_TRACE(c.name);
        // Without this, a hit from an earlier row would still show and make a quiet row fail.
        wall_->ResetHealth();
        manager_->hipfireShot = c.hipFire;
        input_->SetLockShooterInput(c.locked);

        HoldShoot(c.aim);

        EXPECT_EQ(wall_->GetCurrentHealth() < 100.0f, c.expectHit);
        input_->SetLockShooterInput(false);
    }
}

struct TurnCase {
    float yaw;       // degrees the hero is turned from the camera's (and the wall's) direction
    bool expectHit;  // the wall ahead of the camera takes the shot
};

// Only the row facing the wall may hit it; a shot that followed the camera would hit in the other
// three as well.
const TurnCase kTurnCases[] = {{0.0f, true}, {90.0f, false}, {180.0f, false}, {-90.0f, false}};

TEST_F(vShooterMeleeInputTest, AHipShotGoesTheWayTheHeroFacesWhereverTheCameraLooks) {
    Transform& hero = input_->GetTransform();
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(c.yaw);
        wall_->ResetHealth();
        hero.SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        // The aim position is read after a frame has passed with the new rotation.
        Tick();

        Vector3 toAim = input_->GetAimPosition() - hero.GetPosition();
        // Height is dropped so that only the headings are compared; a dot product above 0.99
        // allows about 8 degrees between them.
        toAim.y = 0.0f;
        EXPECT_GT(Vector3::Dot(toAim.normalized(), hero.GetForward()), 0.99f);
        // Fires without aiming and without setting hipfireShot, so the first row relies on hip
        // fire being on by default.
        HoldShoot(false);
        EXPECT_EQ(wall_->GetCurrentHealth() < 100.0f, c.expectHit);
    }
}

TEST_F(vShooterMeleeInputTest, AimingNeedsAGunAndTheAimButton) {
    CrossPlatformInputManager::SetButtonDown("LT");
    Tick();
    EXPECT_TRUE(input_->IsAiming());
    EXPECT_TRUE(input_->aimMode);
    Vector3 aim = input_->GetAimPosition();
    EXPECT_NEAR(aim.z, 10.0f, 1e-3f) << "the camera's centre meets the wall's face";

    // An empty reference takes the gun away while the aim button stays down, so losing the gun is
    // the only change that can end the aiming.
    manager_->SetRightWeapon({});
    Tick();
    EXPECT_FALSE(input_->IsAiming()) << "nothing to aim with";
}

TEST_F(vShooterMeleeInputTest, TheReloadButtonReloadsAndTheHandPoseIsNamed) {
    vShooterWeapon* gun = manager_->GetCurrentWeapon().Resolve();
    ASSERT_NE(gun, nullptr);
    // Leaves a clip of twelve partly used, so the refill can be seen in the round count.
    gun->SetAmmo(2);
    CrossPlatformInputManager::SetButtonDown("Reload");
    Tick();
    CrossPlatformInputManager::SetButtonUp("Reload");
    EXPECT_TRUE(manager_->IsReloading());
    // Long enough for the reload to finish; the count is read only after it, because the rounds
    // are not there when the reload starts.
    RunFor(1.1);
    EXPECT_EQ(gun->GetAmmo(), 12);

    EXPECT_FALSE(input_->HasCustomIKAdjustState());
    input_->SetCustomIKAdjustState("CarRiding");
    EXPECT_EQ(input_->GetCustomIKAdjustState(), "CarRiding");
    input_->ResetCustomIKAdjustState();
    EXPECT_FALSE(input_->HasCustomIKAdjustState());
}

}  // namespace
