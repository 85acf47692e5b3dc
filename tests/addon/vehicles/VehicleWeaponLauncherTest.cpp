/*
 * Checks how a launcher picks weapons from its holders, counts ammunition, limits its rate of
 * fire, waits for a lock and turns its yaw module, and where grouping shots aim. Most tests build
 * a rig from nested lists, one list of weapon rounds per holder, switch it on through Make and
 * compare the rounds before and after a pull of the trigger. A pull made too soon after a volley
 * is refused, so time has to pass between shots. The yaw and grouping tests set up their own
 * objects, because they need fields or components that Make does not provide.
 */
#include "addon/vehicles/qvVWGroupingGunWeapon.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VehicleWeaponRig.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;
using testing_support::LauncherRig;

namespace {

using Shot = std::vector<std::pair<int, int>>;
using GunRig = LauncherRig<qvVWGunLauncher, vShooterWeaponBase>;

// Holds one gun rig at a time. A Shot in these tests is a list of {holder, weapon} index pairs, so
// {1, 0} is the first weapon of the second holder.
class VehicleWeaponLauncherTest : public testing_support::EngineFixture {
protected:
    // Builds, runs the creation steps and switches the launcher on.
    GunRig& Make(const std::vector<std::vector<int>>& ammo, qvVWLauncher::LaunchMethod method) {
        // Can be called several times in a test. Each call releases the previous rig, so a
        // reference returned earlier must not be used afterwards.
        registry_ = &testing_support::MakeTargetRegistry();
        rig_ = std::make_unique<GunRig>(ammo);
        rig_->launcher->launchMethod = method;
        rig_->Activate();
        // Switched on with neither a sender nor a rigidbody. The request can be refused: a
        // launcher with no rounds stays off.
        rig_->launcher->SetEnable(Ref<Transform>(), Ref<Rigidbody>(), true);
        return *rig_;
    }

    // Waits out the volley gate and fires once; returns what fired.
    Shot ShootOnce() {
        // Slightly longer than the launcher's gate, which lets through about ten volleys a second.
        // Without the wait the pull could be refused and look like an empty weapon.
        RunFor(0.12);
        auto before = rig_->Rounds();
        rig_->launcher->Shoot();
        return GunRig::Fired(before, rig_->Rounds());
    }

    std::unique_ptr<GunRig> rig_;
    qvTargetManager* registry_ = nullptr;
};

TEST_F(VehicleWeaponLauncherTest, LaunchMethodsWalkTheHoldersInTheirOrder) {
    struct Case {
        const char* name;
        qvVWLauncher::LaunchMethod method;
        std::vector<Shot> shots;
    };
    // With two holders of two weapons, one by one changes holder on each shot and moves to the
    // second weapon once both holders have fired, so the fifth shot is {0, 0} again. Pair uses the
    // same weapon index in both holders and moves on after each volley. All leaves no weapon out
    // and repeats.
    const Case cases[] = {
        {"one by one alternates holders",
         qvVWLauncher::LaunchMethod::OneByOne,
         {{{0, 0}}, {{1, 0}}, {{0, 1}}, {{1, 1}}, {{0, 0}}}},
        {"pair fires one weapon of each holder",
         qvVWLauncher::LaunchMethod::Pair,
         {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}}},
        {"all fires every loaded weapon",
         qvVWLauncher::LaunchMethod::All,
         {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row starts the holder and weapon indexes afresh; the expected lists
        // depend on that.
        Make({{10, 10}, {10, 10}}, c.method);
        for (const Shot& expected : c.shots) {
            EXPECT_EQ(ShootOnce(), expected);
        }
    }
}

TEST_F(VehicleWeaponLauncherTest, TheSearchDoesNotWrapWithinOneShot) {
    // Holder 1 has a single round, so it is empty after the second shot while holder 0 still has
    // rounds left.
    GunRig& rig = Make({{5}, {1}}, qvVWLauncher::LaunchMethod::OneByOne);
    EXPECT_EQ(ShootOnce(), (Shot{{0, 0}}));
    EXPECT_EQ(ShootOnce(), (Shot{{1, 0}}));
    EXPECT_EQ(ShootOnce(), (Shot{{0, 0}}));
    // The index now points at holder 1, whose only weapon is empty: nothing fires and the index wraps to 0.
    EXPECT_EQ(rig.launcher->weaponHolderIndex, 1);
    EXPECT_EQ(ShootOnce(), Shot{});
    EXPECT_EQ(rig.launcher->weaponHolderIndex, 0);
    EXPECT_EQ(ShootOnce(), (Shot{{0, 0}}));
    // Six rounds less the four that were fired; the pull that found nothing cost nothing.
    EXPECT_EQ(rig.launcher->remainAmmo, 2);
}

TEST_F(VehicleWeaponLauncherTest, UnlimitedAmmunitionCountsAsMinusOne) {
    // One unlimited weapon is enough to make the whole launcher unlimited, so the 10 and the 3
    // beside it are not added up.
    GunRig& unlimited = Make({{10}, {qvVWLauncher::INFINITE_AMMO, 3}}, qvVWLauncher::LaunchMethod::OneByOne);
    EXPECT_EQ(unlimited.launcher->totalAmmo, -1);
    EXPECT_EQ(unlimited.launcher->remainAmmo, -1);
    EXPECT_TRUE(unlimited.launcher->isAvailable);

    // This call releases the rig behind `unlimited`, which must not be touched from here on.
    GunRig& dry = Make({{0}, {0}}, qvVWLauncher::LaunchMethod::OneByOne);
    EXPECT_EQ(dry.launcher->totalAmmo, 0);
    EXPECT_FALSE(dry.launcher->isAvailable);
    EXPECT_FALSE(dry.launcher->isOnAction) << "a launcher without ammunition cannot be switched on";

    GunRig& counted = Make({{4, 6}, {5}}, qvVWLauncher::LaunchMethod::OneByOne);
    // 4 + 6 + 5, summed over both holders.
    EXPECT_EQ(counted.launcher->totalAmmo, 15);
    ShootOnce();
    EXPECT_EQ(counted.launcher->remainAmmo, 14);
}

TEST_F(VehicleWeaponLauncherTest, Wrap180KeepsAnglesWithinHalfATurn) {
    GunRig& rig = Make({{1}}, qvVWLauncher::LaunchMethod::OneByOne);
    // 190 loses one turn and becomes -170, 720 loses two and becomes 0, and -540 gains one and
    // becomes -180, which shows that the lower end itself is an allowed result.
    const std::pair<float, float> cases[] = {{190.0f, -170.0f}, {-540.0f, -180.0f}, {45.0f, 45.0f},
                                             {-190.0f, 170.0f}, {720.0f, 0.0f},     {350.0f, -10.0f}};
    for (auto [angle, wrapped] : cases) {
        EXPECT_FLOAT_EQ(rig.launcher->Wrap180(angle), wrapped) << angle;
    }
}

TEST_F(VehicleWeaponLauncherTest, AHeldTriggerFiresAtMostOneVolleyPerShootFrequency) {
    GunRig& rig = Make({{100}}, qvVWLauncher::LaunchMethod::OneByOne);
    rig.weapons[0][0]->shootFrequency = 0.0f;  // the weapon's own interval does not matter
    // Lets the gate open, so that the first frame of the loop can already fire.
    RunFor(0.12);
    int volleys = 0;
    for (int frame = 0; frame < 60; ++frame) {  // one second at 60 frames a second
        int before = rig.weapons[0][0]->GetAmmo();
        rig.launcher->Shoot();
        // With one weapon that spends one round per volley, the rounds lost are the volleys fired.
        volleys += before - rig.weapons[0][0]->GetAmmo();
        Tick();
    }
    // A gate that opens every six frames fires on frames 0, 6 and so on to 54, which is ten
    // volleys. If rounding in the frame times makes it seven frames, 0, 7 and so on to 56 give
    // nine. Hence the range instead of one number.
    EXPECT_GE(volleys, 9);
    EXPECT_LE(volleys, 10);
}

TEST_F(VehicleWeaponLauncherTest, NeedTargetHoldsFireWithoutALockedTarget) {
    GunRig& rig = Make({{10}}, qvVWLauncher::LaunchMethod::OneByOne);
    rig.launcher->needTarget = true;
    // Exists in the scene and is handed to Shoot, but is not locked at first.
    GameObject& passed = GameObject::Create("Passed");
    RunFor(0.12);
    rig.launcher->Shoot(Ref<Transform>(&passed.GetTransform()));
    EXPECT_EQ(rig.weapons[0][0]->GetAmmo(), 10) << "the lock is asked, not the argument";
    testing_support::LockOnto(*registry_, passed);
    // Called without an argument: the lock alone must be enough to release the shot.
    rig.launcher->Shoot();
    EXPECT_EQ(rig.weapons[0][0]->GetAmmo(), 9);
}

TEST_F(VehicleWeaponLauncherTest, TheYawModuleFollowsTheTargetWithinItsLimitsAndEasesBackBeyond) {
    qvTargetManager& registry = testing_support::MakeTargetRegistry();
    // Built by hand instead of through Make, because the rotator and the angle reference have to
    // be in place before Activate.
    GunRig rig(std::vector<std::vector<int>>{{10}});
    GameObject& turret = GameObject::Create("Yaw");
    turret.GetTransform().SetParent(&rig.mount->GetTransform(), false);
    rig.launcher->horizontalRotator.rotator = Ref<Transform>(&turret.GetTransform());
    rig.launcher->horizontalRotator.rotationAngle = qvFloatMinMax(-90.0f, 90.0f, 0.0f);
    rig.launcher->angleReference = Ref<Transform>(&rig.mount->GetTransform());
    rig.Activate();
    rig.launcher->SetEnable(Ref<Transform>(), Ref<Rigidbody>(), true);
    GameObject& target = GameObject::Create("Target");
    testing_support::LockOnto(registry, target);

    // Equal x and z give a yaw of 45 degrees, inside the limits of -90 to 90. The height of 3 must
    // not affect it.
    target.GetTransform().SetPosition(Vector3(10.0f, 3.0f, 10.0f));
    Tick();
    EXPECT_NEAR(turret.GetTransform().GetLocalEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(rig.launcher->isInHorizontalTargetAngle);

    // Now nearly straight behind, at a yaw of about -174 degrees and so outside the limits. The
    // module must return to its rest position instead of stopping at the nearer limit.
    target.GetTransform().SetPosition(Vector3(-1.0f, 0.0f, -10.0f));
    // The return is gradual, so it gets two seconds and is checked to within half a degree.
    RunFor(2.0);
    EXPECT_FALSE(rig.launcher->isInHorizontalTargetAngle);
    EXPECT_FALSE(rig.launcher->IsInTargetAngle());
    EXPECT_NEAR(Quaternion::Angle(turret.GetTransform().GetLocalRotation(), Quaternion::identity), 0.0f, 0.5f);
}

TEST_F(VehicleWeaponLauncherTest, GroupingShotsLandAroundTheWallPointOrFarAheadAtTheSky) {
    GameObject& gun = GameObject::Create("GroupingGun");
    auto& weapon = gun.AddComponent<qvVWGroupingGunWeapon>();
    weapon.maxDamageDistance = 50.0f;
    weapon.hitLayer = LayerMask(1);
    // Repeated because the aim point may differ from call to call. With nothing to hit there is no
    // scatter: each try must give the same point 100 m ahead, for a maxDamageDistance of 50.
    for (int i = 0; i < 20; ++i) {
        Vector3 sky = weapon.ScatteredAimPoint();
        EXPECT_NEAR(Vector3::Distance(sky, Vector3(0.0f, 0.0f, 100.0f)), 0.0f, 1e-4f);
    }
    GameObject& wall = GameObject::Create("Wall");
    // The wall is 1 thick, so a centre at 20.5 puts its near face at z 20, the depth expected of
    // the aim points.
    wall.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 20.5f));
    wall.AddComponent<BoxCollider>().SetSize(Vector3(20.0f, 20.0f, 1.0f));
    Tick();
    for (int i = 0; i < 20; ++i) {
        Vector3 aim = weapon.ScatteredAimPoint();
        EXPECT_NEAR(aim.z, 20.0f, 1e-3f);
        // The scatter lies in the plane of the wall, at most 3 from the centre line. The small
        // extra allows for rounding.
        EXPECT_LE(Vector3(aim.x, aim.y, 0.0f).magnitude(), 3.0f + 1e-4f);
    }
}

}  // namespace
