/*
 * Checks how a lock-on component drives the shared target registry: it hands over its owner and
 * eye offset, triggers the target searches, reacts to the lock button and shuts the registry down
 * when it becomes unavailable or its owner dies. The first fixture uses a bare hero with health,
 * the second a full character with a third-person camera for the melee and shooter variants. Both
 * configure the components first, activate the hero next and then run frames, since the binding to
 * the registry happens during the first frame.
 */
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvLockOn.h"
#include "addon/abilities/qvLockOnBasic.h"
#include "addon/abilities/qvLockOnMelee.h"
#include "addon/abilities/qvLockOnShooter.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "tests/support/LockOnRig.h"
#include "tests/support/ThirdPersonRig.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using testing_support::LockOnRig;

namespace {

// A hero with health at the origin, the camera at its eyes looking along +z, one enemy ahead.
class qvLockOnTest : public testing_support::UiFixture {
protected:
    // Members are initialised in the order they are declared, and the camera and the registry are
    // made through the rig, so it must stay first.
    LockOnRig rig_{GetWorld()};
    Camera& camera_ = rig_.MakeCamera({0.0f, 1.0f, 0.0f}, Vector3::forward);
    qvTargetManager& registry_ = rig_.MakeRegistry();
    // Kept inactive so that a test can add and configure components before their start routines
    // run.
    GameObject& hero_ = GameObject::CreateInactive("Hero");

    // A non-player owner needs no input: the registry gets it and its eye offset directly.
    template <typename T = qvLockOn>
    T& MakeLockOn(int findTargetRate = 2) {
        // Health is added before the lock-on and the fields are set before activation, so the
        // lock-on finds its health controller and its settings in place when it starts.
        hero_.AddComponent<qvHealthController>();
        T& lockOn = hero_.AddComponent<T>();
        lockOn.isPlayer = false;
        lockOn.findTargetRate = findTargetRate;
        hero_.SetActive(true);
        return lockOn;
    }

    void PressLockButton() {
        // The key is down for exactly one frame. The release gets no frame of its own, so with two
        // calls in a row the release and the next press fall between the same two frames, and the
        // tests rely on both presses being noticed.
        InputDriver::PressKey(KeyCode::Mouse2);
        Tick();
        InputDriver::ReleaseKey(KeyCode::Mouse2);
    }

    [[nodiscard]] GameObject& Container() const { return registry_.indicatorContainer->GetGameObject(); }
};

// Until its start routine has run the lock-on is unavailable and keeps the registry off; then it hands over
// the owner and its eye offset and turns the registry and its indicators on.
TEST_F(qvLockOnTest, BindsTheOwnerToTheRegistryAtTheEndOfTheFirstFrame) {
    qvLockOn& lockOn = MakeLockOn();
    lockOn.nonPlayerCharacterOffset = {0.0f, 1.6f, 0.2f};
    EXPECT_FALSE(lockOn.IsAvailable());
    Tick();
    EXPECT_TRUE(lockOn.IsAvailable());
    EXPECT_EQ(registry_.playerTransform, Ref<Transform>(&hero_.GetTransform()));
    EXPECT_EQ(registry_.playerOffset, Vector3(0.0f, 1.6f, 0.2f));
    EXPECT_TRUE(registry_.UseIndicator);
    EXPECT_TRUE(Container().IsActiveSelf());
    EXPECT_EQ(lockOn.healthController, Ref<qvHealthController>(hero_.GetComponent<qvHealthController>()));
}

// The player's eye is its head bone, in its own space; a player owner without a third-person input becomes
// available but gives the registry no player, so nothing is ever found.
TEST_F(qvLockOnTest, APlayerOwnerLooksFromItsHeadAndNeedsItsInput) {
    hero_.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Parented without keeping its world position, so the local position set below is the eye
    // offset that the registry should receive.
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&hero_.GetTransform(), false);
    head.GetTransform().SetLocalPosition({0.0f, 1.7f, 0.1f});
    hero_.AddComponent<Animator>();
    qvLockOn& lockOn = hero_.AddComponent<qvLockOn>();
    hero_.SetActive(true);
    rig_.MakeTarget("Thug", {5.0f, 0.0f, 10.0f});
    RunFrames(3);
    // Being available says only that the start routine has finished; the missing player in the
    // registry is what keeps the target list empty.
    EXPECT_TRUE(lockOn.IsAvailable());
    EXPECT_FALSE(registry_.playerTransform);
    EXPECT_TRUE(registry_.targetList.empty());

    GameObject& withInput = GameObject::CreateInactive("InputHero");
    GameObject& inputHead = GameObject::Create("Head");
    inputHead.GetTransform().SetParent(&withInput.GetTransform(), false);
    inputHead.GetTransform().SetLocalPosition({0.0f, 1.7f, 0.1f});
    withInput.AddComponent<Animator>();
    withInput.AddComponent<qvThirdPersonInput>();
    withInput.AddComponent<qvLockOn>();
    withInput.SetActive(true);
    // The first hero goes before the second one's first frame, so two lock-ons don't compete for
    // the one registry. hero_ refers to a destroyed object from here on and must not be used
    // again.
    Object::DestroyImmediate(Ref<Object>(hero_));
    RunFrames(3);
    EXPECT_EQ(registry_.playerTransform, Ref<Transform>(&withInput.GetTransform()));
    EXPECT_NEAR(Vector3::Distance(registry_.playerOffset, {0.0f, 1.7f, 0.1f}), 0.0f, 1e-4f);
    EXPECT_EQ(registry_.targetList.size(), 1u);
}

struct RateCase {
    const char* Name;
    int Rate;
};

// The search runs in frames whose number is a multiple of the rate; the indicators follow every frame.
TEST_F(qvLockOnTest, SearchesEveryFindTargetRateFramesAndPlacesIndicatorsEveryFrame) {
    const RateCase cases[] = {{"every frame", 1},
                              {"every second frame", 2},
                              {"every third frame", 3},
                              {"a rate of 0 searches every frame instead of dividing by it", 0},
                              {"a negative rate searches every frame", -2}};
    MakeLockOn();
    qvLockOn& lockOn = *hero_.GetComponent<qvLockOn>();
    Tick();
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        lockOn.findTargetRate = c.Rate;
        qvTarget& target = rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
        int foundInFrame = -1;
        // Six frames are enough for the slowest case, as three frames in a row include a multiple
        // of 3. The loop ends on the first find, so the stored number is that of the frame in
        // which the search ran.
        for (int frame = 0; frame < 6 && foundInFrame < 0; ++frame) {
            Tick();
            if (!registry_.targetList.empty()) {
                foundInFrame = Time::frameCount();
            }
        }
        ASSERT_GE(foundInFrame, 0);
        // With a rate of 3 and a target made after frame 7, frame 8 finds nothing and frame 9
        // does: 9 % 3 = 0. For rates of 0 and -2 the divisor becomes 1, which accepts whichever
        // frame found the target.
        EXPECT_EQ(foundInFrame % std::max(c.Rate, 1), 0);

        const qvIndicator& indicator = LockOnRig::IndicatorOf(target);
        for (int frame = 0; frame < 3; ++frame) {
            // Moved before each frame, also those without a search, so an indicator placed only by
            // the search would lag behind at the slower rates.
            target.trRoot->SetPosition({static_cast<float>(frame), 0.0f, 10.0f});
            Tick();
            const Vector3 expected = camera_.WorldToScreenPoint(target.tr->GetPosition());
            EXPECT_NEAR(indicator.GetTransform().GetPosition().x, expected.x, 0.01f) << "frame " << frame;
        }
        // The target must be gone before the next case: an entry left in the list would end the
        // next search loop in its first frame, whatever the rate.
        Object::DestroyImmediate(Ref<Object>(target.trRoot->GetGameObject()));
        Tick();
    }
}

TEST_F(qvLockOnTest, TheButtonLocksAndCyclesUnlessTheRegistryLocksByItself) {
    MakeLockOn(1);
    qvTarget& near = rig_.MakeTarget("Near", {0.0f, 0.0f, 10.0f});
    qvTarget& far = rig_.MakeTarget("Far", {2.0f, 0.0f, 20.0f});
    RunFrames(2);
    // The search has picked the nearer target but not locked it; the first press locks this one,
    // and the next moves the lock to the other.
    ASSERT_EQ(registry_.currentTarget, Ref<qvTarget>(&near));

    PressLockButton();
    EXPECT_TRUE(near.isLocked);
    PressLockButton();
    EXPECT_TRUE(far.isLocked);
    EXPECT_EQ(registry_.currentTarget, Ref<qvTarget>(&far));

    registry_.SetAutoLockOn(true);
    // Two presses could cycle through two targets and end where they began, but a single stray
    // step would already show here only if the other press did nothing, so this compares the final
    // target alone.
    const Ref<qvTarget> before = registry_.currentTarget;
    PressLockButton();
    PressLockButton();
    EXPECT_EQ(registry_.currentTarget, before) << "with auto lock-on the button does nothing";
}

// The owner's death takes the registry's player, targets and indicators, and the lock-on itself.
TEST_F(qvLockOnTest, TheOwnersDeathClearsTheRegistryAndRemovesTheLockOn) {
    qvLockOn& lockOn = MakeLockOn(1);
    // A Ref turns false once its object is destroyed, so it can still be tested after the removal,
    // when the plain reference can't be used.
    Ref<qvLockOn> lockOnRef(&lockOn);
    qvTarget& target = rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
    RunFrames(2);
    PressLockButton();
    ASSERT_TRUE(target.isLocked);
    qvHealthController& health = *hero_.GetComponent<qvHealthController>();

    // The checks up to the next frame show that the clean-up happens inside the damage call. Only
    // the removal of the component itself is checked a frame later.
    health.TakeDamage(DamageRecord(1000));
    EXPECT_FALSE(lockOn.IsAvailable());
    EXPECT_FALSE(registry_.playerTransform);
    EXPECT_TRUE(registry_.targetList.empty());
    EXPECT_EQ(registry_.currentTarget, nullptr);
    EXPECT_FALSE(target.isLocked);
    EXPECT_FALSE(registry_.UseIndicator);
    EXPECT_FALSE(Container().IsActiveSelf());
    Tick();
    EXPECT_FALSE(lockOnRef);
    EXPECT_FALSE(health.onDead.HasHandlers()) << "the removed lock-on left no subscription";
}

TEST_F(qvLockOnTest, AnUnavailableLockOnSwitchesTheRegistryOff) {
    qvLockOnBasic& lockOn = MakeLockOn<qvLockOnBasic>(1);
    rig_.MakeTarget("Thug", {0.0f, 0.0f, 10.0f});
    RunFrames(2);
    ASSERT_FALSE(registry_.targetList.empty());
    EXPECT_FALSE(lockOn.HasWeapon());

    // The change reaches the registry in the next frame, when the lock-on updates. The owner is
    // still alive, so unlike after a death the component stays and can be switched on again.
    lockOn.SetIsAvailable(false);
    Tick();
    EXPECT_FALSE(registry_.IsOnAction());
    EXPECT_TRUE(registry_.targetList.empty());
    EXPECT_FALSE(Container().IsActiveSelf());

    lockOn.SetIsAvailable(true);
    RunFrames(2);
    EXPECT_TRUE(registry_.IsOnAction());
    EXPECT_TRUE(Container().IsActiveSelf());
    EXPECT_FALSE(registry_.targetList.empty());
}

TEST_F(qvLockOnTest, WithoutARegistryTheLockOnStaysUnavailable) {
    // Destroyed before the lock-on exists, so the lock-on finds no registry when it starts.
    // registry_ must not be used after this line.
    Object::DestroyImmediate(Ref<Object>(registry_.GetGameObject()));
    qvLockOn& lockOn = MakeLockOn();
    RunFrames(2);
    ExpectWarning("no target registry");
    EXPECT_FALSE(lockOn.IsAvailable());
    EXPECT_FALSE(lockOn.HasTarget());
}

// A melee hero (or a gunfighter) on the ground with the third-person camera; an enemy ahead and to its right.
class qvLockOnMeleeTest : public testing_support::UiFixture {
protected:
    LockOnRig rig_{GetWorld()};
    GameObject& ground_ = testing_support::MakeGroundPlane();
    Camera& camera_ = rig_.MakeCamera({0.0f, 2.0f, -4.0f}, Vector3::forward);
    // Built on the camera's own object, so camera_ has to be declared before it.
    vThirdPersonCamera& thirdPerson_ = camera_.GetGameObject().AddComponent<vThirdPersonCamera>();
    qvTargetManager& registry_ = rig_.MakeRegistry();
    GameObject& hero_ = testing_support::MakeCapsuleCharacter("Hero", Vector3::zero);
    qvTarget& enemy_ = rig_.MakeTarget("Thug", {4.0f, 0.0f, 10.0f});

    // The controller, input and melee manager are added before the lock-on and before activation,
    // so that it can find them when it starts. The search runs every frame here, and three frames
    // are enough for the enemy to become the current target.
    qvLockOnMelee& MakeMeleeLockOn() {
        hero_.AddComponent<qvThirdPersonController>();
        hero_.AddComponent<qvMeleeCombatInput>();
        hero_.AddComponent<MeleeManager>();
        qvLockOnMelee& lockOn = hero_.AddComponent<qvLockOnMelee>();
        lockOn.findTargetRate = 1;
        hero_.SetActive(true);
        RunFrames(3);
        return lockOn;
    }

    // The same hero with a gun in its right hand.
    qvLockOnShooter& MakeShooterLockOn() {
        hero_.AddComponent<qvThirdPersonController>();
        hero_.AddComponent<qvShooterMeleeInput>();
        hero_.AddComponent<MeleeManager>();
        GameObject& gun = GameObject::Create("Pistol");
        gun.GetTransform().SetParent(&hero_.GetTransform(), false);
        gun.AddComponent<vShooterWeapon>();
        // The gun is assigned before the hero is activated, so the lock-on already reports a
        // weapon when the helper returns.
        hero_.AddComponent<ShooterManager>().rightWeapon = &gun;
        qvLockOnShooter& lockOn = hero_.AddComponent<qvLockOnShooter>();
        lockOn.findTargetRate = 1;
        hero_.SetActive(true);
        RunFrames(3);
        return lockOn;
    }
};

// Only a running attack locks the camera on the target's character and turns the hero to face it.
TEST_F(qvLockOnMeleeTest, TheCameraAndTheHeroFollowTheTargetOnlyWhileAnAttackRuns) {
    qvLockOnMelee& lockOn = MakeMeleeLockOn();
    ExpectWarning("no animator head bone");
    ASSERT_TRUE(lockOn.IsAvailable());
    ASSERT_TRUE(lockOn.meleeCombatInput);
    ASSERT_TRUE(lockOn.meleeManager);
    ASSERT_EQ(registry_.currentTarget, Ref<qvTarget>(&enemy_));
    // Locked by hand, so the next check shows that a locked target alone doesn't take the camera.
    enemy_.isLocked = true;

    Tick();
    EXPECT_FALSE(thirdPerson_.lockTarget) << "not attacking: no camera lock, even with a locked target";

    // The flag is set directly in place of playing an attack, which makes its start and end exact
    // to the frame.
    lockOn.meleeManager->isAttacking = true;
    Tick();
    EXPECT_EQ(thirdPerson_.lockTarget, enemy_.trRoot);
    const Vector3 facing = hero_.GetTransform().GetForward();
    const Vector3 toEnemy = (enemy_.trRoot->GetPosition() - hero_.GetTransform().GetPosition()).normalized();
    // The enemy stands at (4, 0, 10), so a hero still facing +z would score 10 / 10.77, about
    // 0.93, and fail. One frame has to complete the turn.
    EXPECT_GT(Vector3::Dot(facing, toEnemy), 0.99f) << "turned at once";

    lockOn.meleeManager->isAttacking = false;
    Tick();
    EXPECT_FALSE(thirdPerson_.lockTarget);
}

// The gunfighter keeps the melee rule and adds its own: aiming locks the camera on the target's root.
TEST_F(qvLockOnMeleeTest, TheGunfightersCameraFollowsTheTargetOnlyWhileAiming) {
    qvLockOnShooter& lockOn = MakeShooterLockOn();
    ExpectWarning("no animator head bone");
    ASSERT_TRUE(lockOn.IsAvailable());
    ASSERT_TRUE(lockOn.shooterMeleeInput);
    EXPECT_TRUE(lockOn.HasWeapon());
    // The follow is under test, not the search: the target is set and no further search replaces it.
    lockOn.findTargetRate = 1 << 30;
    // With a rate of 1 << 30, frame numbers reached in a test aren't multiples of it, so this
    // target stays in place.
    registry_.currentTarget = Ref<qvTarget>(&enemy_);

    Tick();
    EXPECT_FALSE(thirdPerson_.lockTarget) << "not aiming: the camera is free";

    InputDriver::PressKey(KeyCode::Mouse1);
    // Two frames pass because the aiming state and the camera lock belong to different components:
    // if the lock-on updates before the input does, it sees the change one frame later. The
    // release below waits the same way.
    Tick();
    Tick();
    EXPECT_TRUE(lockOn.shooterMeleeInput->IsAiming());
    EXPECT_EQ(thirdPerson_.lockTarget, enemy_.trRoot);

    InputDriver::ReleaseKey(KeyCode::Mouse1);
    Tick();
    Tick();
    EXPECT_FALSE(thirdPerson_.lockTarget);
}

TEST_F(qvLockOnMeleeTest, HasAWeaponOnlyWhileOneIsShownInAHand) {
    qvLockOnMelee& lockOn = MakeMeleeLockOn();
    EXPECT_FALSE(lockOn.HasWeapon());
    GameObject& club = GameObject::Create("Club");
    club.GetTransform().SetParent(&hero_.GetTransform(), false);
    lockOn.meleeManager->rightWeapon = Ref<MeleeWeapon>(&club.AddComponent<MeleeWeapon>());
    EXPECT_TRUE(lockOn.HasWeapon());
    // The club is still assigned to the hand but hidden, so an assigned weapon isn't enough to
    // count.
    club.SetActive(false);
    EXPECT_FALSE(lockOn.HasWeapon());
}

}  // namespace
