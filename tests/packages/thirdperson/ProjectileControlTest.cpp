/*
 * Fires projectiles from a gun at walls and into empty space and checks what they hit, when they
 * vanish and how much damage they deal. The fixture keeps a reference to the bullet spawned by the
 * latest shot, and that reference turning invalid is how the tests see that the bullet was
 * destroyed. The last test calls the damage calculation directly, without a shot.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "packages/thirdperson/ProjectileControl.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using namespace testing_support;

namespace {

class ProjectileControlTest : public EngineFixture {
protected:
    // The bullet template exists before any gun is made, because each gun template is built around
    // it.
    ProjectileControlTest() : bullet_(MakeBulletTemplate()) {}

    // A gun at the origin aiming down +z, its bullets flying at `speed`.
    vShooterWeapon& MakeGun(float speed) {
        vShooterWeapon& gunTemplate = MakeGunTemplate(bullet_, speed, 10);
        vShooterWeapon& gun = Instantiate(gunTemplate, Vector3::zero, Quaternion::identity);
        // The subscription is on the instantiated gun and not on its template, and it has to be in
        // place before the first shot for fired_ to be filled.
        gun.onInstantiateProjectile.Subscribe([this](Ref<GameObject> bullet) { fired_ = bullet; });
        Tick();
        return gun;
    }

    GameObject& bullet_;
    Ref<GameObject> fired_;
};

TEST_F(ProjectileControlTest, AFastProjectileHitsAThinWallBetweenTwoFramesPositions) {
    vHealthController& wall = MakeWall(20.0f, 0.05f);
    vShooterWeapon& gun = MakeGun(600.0f);
    Tick();

    gun.Shoot({});
    ASSERT_TRUE(fired_.IsValid());
    std::optional<RaycastHit> hitSeen;
    // Subscribed after the shot has created the bullet but before the next Tick moves it, so a hit
    // in its first step is seen too.
    fired_.Resolve()->GetComponent<ProjectileControl>()->onCastCollider.Subscribe(
        [&hitSeen](const RaycastHit& hit) { hitSeen = hit; });

    // 600 m/s covers 12 m per fixed step, 240 times the wall's thickness: no step ends inside the wall.
    float lastZ = 0.0f;
    // Set if the bullet is seen in front of the wall in one frame and behind it in the next. In
    // steps of 12 m an unchecked flight would go from about z = 12 to z = 24 and set it.
    bool crossedInOneStep = false;
    for (int frame = 0; frame < 10 && fired_.IsValid(); ++frame) {
        Tick();
        // Resolved again after each Tick, since the bullet may have been destroyed during it.
        if (const GameObject* bullet = fired_.Resolve()) {
            float z = bullet->GetTransform().GetPosition().z;
            crossedInOneStep = crossedInOneStep || (lastZ < 20.0f && z > 20.05f);
            lastZ = z;
        }
    }

    ASSERT_TRUE(hitSeen.has_value()) << "the segment between two positions found the wall";
    EXPECT_NEAR(hitSeen->point.z, 20.0f, 1e-3f) << "hit on its near face";
    EXPECT_FLOAT_EQ(wall.GetCurrentHealth(), 90.0f) << "10 damage on impact";
    EXPECT_FALSE(fired_.IsValid()) << "the projectile is gone after its hit";
    EXPECT_FALSE(crossedInOneStep) << "it stopped at the wall instead of flying on behind it";
}

TEST_F(ProjectileControlTest, AShotIntoNothingEndsWithItsLife) {
    vShooterWeapon& gun = MakeGun(50.0f);
    gun.Shoot({});
    ASSERT_TRUE(fired_.IsValid());
    ProjectileControl& control = *fired_.Resolve()->GetComponent<ProjectileControl>();
    int destroyed = 0;
    control.onDestroyProjectile.Subscribe([&destroyed](const RaycastHit& hit) {
        ++destroyed;
        EXPECT_FALSE(hit.collider.IsValid()) << "an empty hit for a life that ran out";
    });

    // The two runs bracket the end of life: the first stops 0.1 s before it and the second 0.1 s
    // after it.
    RunFor(control.bulletLife - 0.1);
    EXPECT_TRUE(fired_.IsValid());
    RunFor(0.2);
    EXPECT_FALSE(fired_.IsValid());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ProjectileControlTest, TheShooterAndIgnoredTagsAreFlownThrough) {
    vHealthController& shield = MakeWall(5.0f, 0.2f);
    shield.GetGameObject().SetTag("Enemy");
    vHealthController& wall = MakeWall(15.0f, 0.2f);
    vShooterWeapon& gun = MakeGun(300.0f);
    // The gun takes the ignored tags at the time of the shot or earlier, so they are set before
    // Shoot.
    gun.ignoreTags = TagMask{{"Enemy"}};
    vHealthController& shooter = gun.GetGameObject().AddComponent<vHealthController>();
    // The shooter's own body stands in the line of fire, a metre ahead of the muzzle.
    BoxCollider& body = gun.GetGameObject().AddComponent<BoxCollider>();
    // The body fills z = 1.5 to 2.5, so the shot meets it first, then the shield at 5, then the
    // wall at 15. At 300 m/s the 0.2 s run covers 60 m, enough to pass all three.
    body.SetCenter(Vector3(0.0f, 0.0f, 2.0f));
    body.SetSize(Vector3::one);
    Tick();

    gun.Shoot(Ref<Transform>(&gun.GetTransform()));
    RunFor(0.2);

    EXPECT_FLOAT_EQ(shooter.GetCurrentHealth(), 100.0f) << "a shot leaving its own shooter's collider";
    EXPECT_FLOAT_EQ(shield.GetCurrentHealth(), 100.0f) << "tagged to be ignored";
    EXPECT_FLOAT_EQ(wall.GetCurrentHealth(), 90.0f);
}

struct DistanceCase {
    const char* name;
    float distance;
    int expected;
};

const DistanceCase kDistanceCases[] = {
    {"up to the near distance: full damage", 8.0f, 15},
    {"half way: half way between", 29.0f, 10},
    {"at the far distance: the minimum", 50.0f, 5},
    {"beyond it: still the minimum", 80.0f, 5},
    {"point blank", 0.0f, 15},
};

TEST_F(ProjectileControlTest, DamageFallsWithDistanceBetweenItsTwoDistances) {
    GameObject& object = GameObject::Create("Projectile");
    ProjectileControl& control = object.AddComponent<ProjectileControl>();
    control.maxDamage = 15;
    control.minDamage = 5;
    // The names pair crosswise: full damage holds up to minDamageDistance, and minDamage applies
    // from maxDamageDistance on. At 29 the shot is 21 of the 42 metres along, so the damage is 15
    // - 10 * 0.5 = 10.
    control.minDamageDistance = 8.0f;
    control.maxDamageDistance = 50.0f;
    for (const DistanceCase& c : kDistanceCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control.DamageAtDistance(c.distance), c.expected);
    }
    control.damageByDistance = false;
    EXPECT_EQ(control.DamageAtDistance(80.0f), 15) << "without falloff every hit deals the maximum";
}

}  // namespace
