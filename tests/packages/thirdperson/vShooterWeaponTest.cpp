/*
 * Fires guns frame by frame and checks shot timing, round counts, projectile damage and reloading
 * from carried rounds. The fixture keeps one bullet template and one gun template with a clip of
 * three, and the tests work on copies of the gun. MakeGun gives a loose gun that is fired
 * directly, while MakeShooter puts a dry gun under a shooter whose manager reloads it from the
 * item manager's rounds. Event subscriptions record what happened during the frames for the checks
 * that follow.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/ProjectileControl.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

class vShooterWeaponTest : public EngineFixture {
protected:
    vShooterWeaponTest() : bullet_(MakeBulletTemplate()), template_(MakeGunTemplate(bullet_, 400.0f, 3)) {}

    // A gun in the world at the origin, aiming down +z.
    vShooterWeapon& MakeGun() {
        // A copy is fired, so changes to rounds or damage in a test do not reach the template.
        vShooterWeapon& gun = Instantiate(template_, Vector3::zero, Quaternion::identity);
        Tick();
        return gun;
    }

    // A shooter with a shooter manager and an item manager carrying `rounds` spare rounds, holding a gun.
    ShooterManager& MakeShooter(int rounds, vShooterWeapon*& gunOut) {
        GameObject& shooter = GameObject::Create("Shooter");
        ShooterManager& manager = shooter.AddComponent<ShooterManager>();
        vItemManager& items = shooter.AddComponent<vItemManager>();
        items.itemListData = Ref<ItemList>(&MakeItemList(template_.GetGameObject()));
        items.startItems.push_back(ItemReference(kPistolAmmoId, rounds, false));
        // Made as a child of the shooter before the Tick below, in which the manager takes the gun
        // it finds in the hands.
        vShooterWeapon& gun = Instantiate(template_, Vector3::zero, Quaternion::identity, &shooter.GetTransform());
        gun.ammoID = kPistolAmmoId;
        // Starts the gun dry, so whatever it later holds must have come through a reload.
        gun.ammo = 0;
        Tick();
        gunOut = &gun;
        return manager;
    }

    // Has to stay declared above template_: members are initialised in declaration order, and the
    // gun template is built from this bullet.
    GameObject& bullet_;
    vShooterWeapon& template_;
};

TEST_F(vShooterWeaponTest, FiresAtItsShotIntervalThenClicksDry) {
    vShooterWeapon& gun = MakeGun();
    std::vector<float> shotTimes;
    int dryClicks = 0;
    gun.onShot.Subscribe([&shotTimes] { shotTimes.push_back(Time::time()); });
    gun.onEmptyClip.Subscribe([&dryClicks] { ++dryClicks; });
    std::vector<bool> results;

    // The trigger held for 1.2 s: a try every frame.
    for (int frame = 0; frame < 72; ++frame) {
        gun.ShootAt(Vector3(0.0f, 0.0f, 50.0f), {}, [&results](bool shot) { results.push_back(shot); });
        Tick();
    }

    ASSERT_EQ(shotTimes.size(), 3u) << "a clip of three";
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        // A shot can only leave on a frame, so the gap may be off by one frame of 1/60 s, plus a
        // little for float rounding.
        EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], 0.25f, 1.0f / 60.0f + 1e-4f) << "one shot per interval";
    }
    EXPECT_EQ(gun.GetAmmo(), 0);
    // Shots go at about 0, 0.25 and 0.5 s, which leaves room for dry tries near 0.75 and 1.0 s
    // within the 1.2 s of holding.
    EXPECT_GE(dryClicks, 1);
    EXPECT_LE(dryClicks, 2) << "dry clicks keep the interval too";
    ASSERT_GE(results.size(), 4u);
    EXPECT_EQ(results[0], true);
    EXPECT_EQ(results[3], false) << "the fourth pull finds the clip empty";
}

TEST_F(vShooterWeaponTest, AnUnlimitedGunNeverUsesARound) {
    vShooterWeapon& gun = MakeGun();
    gun.isInfinityAmmo = true;
    // With the clip at zero, any shot must come from the unlimited flag, and the count must stay
    // at zero rather than go negative.
    gun.SetAmmo(0);
    int shots = 0;
    gun.onShot.Subscribe([&shots] { ++shots; });
    // Sixty frames end just before a full second, so the shot due at 1.0 s is not tried.
    for (int frame = 0; frame < 60; ++frame) {
        gun.Shoot({});
        Tick();
    }
    EXPECT_EQ(shots, 4) << "at 0, 0.25, 0.5 and 0.75 s";
    EXPECT_EQ(gun.GetAmmo(), 0);
    EXPECT_TRUE(gun.HasAmmo());
}

TEST_F(vShooterWeaponTest, EachProjectileCarriesItsShareOfTheShotsDamage) {
    vShooterWeapon& gun = MakeGun();
    gun.maxDamage = 100;
    gun.minDamage = 10;
    gun.projectilesPerShot = 3;
    gun.damageMultiplier = 1.5f;
    std::vector<Ref<GameObject>> spawned;
    gun.onInstantiateProjectile.Subscribe([&spawned](Ref<GameObject> bullet) { spawned.push_back(bullet); });

    // No frame passes between the shot and the checks, so the projectiles are examined as they
    // were spawned, before they can fly or hit anything.
    gun.Shoot({});

    ASSERT_EQ(spawned.size(), 3u);
    for (const Ref<GameObject>& bullet : spawned) {
        const ProjectileControl* control = bullet.Resolve()->GetComponent<ProjectileControl>();
        EXPECT_EQ(control->maxDamage, 49) << "100 / 3 = 33 in whole numbers, x 1.5 = 49.5, truncated";
        // 10 / 3 = 3 in whole numbers, x 1.5 = 4.5, truncated to 4.
        EXPECT_EQ(control->minDamage, 4);
        EXPECT_EQ(control->shooterTransform, Ref<Transform>(&gun.GetTransform())) << "the gun itself fired";
        EXPECT_NEAR(control->instantiateData.velocity, 400.0f, 1e-3f);
    }
}

TEST_F(vShooterWeaponTest, TheShooterManagerReloadsADryGunFromTheCarriersRounds) {
    vShooterWeapon* gun = nullptr;
    ShooterManager& manager = MakeShooter(5, gun);
    const vItemManager& items = *manager.GetGameObject().GetComponent<vItemManager>();
    ASSERT_EQ(manager.GetCurrentWeapon().Resolve(), gun) << "the gun in the hands was taken at start";
    ASSERT_EQ(items.GetAmmoCount(kPistolAmmoId), 5);

    manager.Shoot(Vector3(0.0f, 0.0f, 50.0f));
    EXPECT_TRUE(manager.IsReloading()) << "the dry click started a reload";
    // The two waits bracket the reload time between 0.9 and 1.1 s, and the zero in between shows
    // that the rounds arrive at the end, not gradually.
    RunFor(0.9);
    EXPECT_TRUE(manager.IsReloading());
    EXPECT_EQ(gun->GetAmmo(), 0);
    RunFor(0.2);
    EXPECT_FALSE(manager.IsReloading());
    EXPECT_EQ(gun->GetAmmo(), 3) << "a full clip";
    // Five carried rounds less the three that filled the clip.
    EXPECT_EQ(items.GetAmmoCount(kPistolAmmoId), 2);

    // Three shots empty it; the second reload has only two rounds left to load.
    for (int frame = 0; frame < 60 && gun->GetAmmo() > 0; ++frame) {
        manager.Shoot(Vector3(0.0f, 0.0f, 50.0f));
        Tick();
    }
    ASSERT_EQ(gun->GetAmmo(), 0);
    // The loop stops as soon as the clip is empty, before a dry pull could start a reload by
    // itself, so it is asked for here.
    manager.ReloadWeapon();
    RunFor(1.1);
    EXPECT_EQ(gun->GetAmmo(), 2);
    EXPECT_EQ(items.GetAmmoCount(kPistolAmmoId), 0);
    EXPECT_EQ(items.GetItem(kPistolAmmoId), nullptr) << "the empty stack is gone from the bag";

    // Nothing left to load: no reload starts; a free refill still fills the clip.
    for (int frame = 0; frame < 60 && gun->GetAmmo() > 0; ++frame) {
        manager.Shoot(Vector3(0.0f, 0.0f, 50.0f));
        Tick();
    }
    manager.ReloadWeapon();
    EXPECT_FALSE(manager.IsReloading());
    // Takes effect within the call, without a wait, and needs no rounds in the bag.
    manager.ReloadWeaponNow(ShooterManager::AmmoSource::Free);
    EXPECT_EQ(gun->GetAmmo(), 3);
}

TEST_F(vShooterWeaponTest, AGunLeavingTheHandCancelsItsReload) {
    vShooterWeapon* gun = nullptr;
    ShooterManager& manager = MakeShooter(5, gun);
    manager.ReloadWeapon();
    ASSERT_TRUE(manager.IsReloading());

    manager.SetRightWeapon({});
    // Longer than a whole reload, so one that had survived the loss of the gun would have finished
    // and shown up in the counts.
    RunFor(1.5);

    EXPECT_FALSE(manager.IsReloading());
    EXPECT_EQ(gun->GetAmmo(), 0);
    // Still five: the carrier pays when a reload completes, not when it starts, so a cancelled one
    // costs nothing.
    EXPECT_EQ(manager.GetGameObject().GetComponent<vItemManager>()->GetAmmoCount(kPistolAmmoId), 5);
}

}  // namespace
