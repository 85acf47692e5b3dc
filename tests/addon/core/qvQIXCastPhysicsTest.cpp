/*
 * Runs the cast and overlap queries against real box colliders at known distances and checks what
 * they leave in their result fields. A cast starts behind its origin by backOff, collects engine
 * hits in a buffer, drops those with an ignored tag, a distance of 0 or less or a claiming filter,
 * and keeps the nearest in hit, with isDetected and distance beside it. The query objects are
 * reused between calls, so several tests depend on which of these fields a miss, a disabled query
 * or ClearResult resets.
 */
#include "addon/core/IQIXColliderFilter.h"
#include "addon/core/qvQIXBoxCast.h"
#include "addon/core/qvQIXCapsuleCast.h"
#include "addon/core/qvQIXOverlapSphere.h"
#include "addon/core/qvQIXRayCast.h"
#include "addon/core/qvQIXSphereCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr QueryTriggerInteraction kIgnoreTriggers = QueryTriggerInteraction::Ignore;
constexpr int kEveryLayer = Physics::AllLayers;
constexpr bool kNoDebug = false;
// Reported distances are rounded to 2 decimals; allow that and the solver's contact tolerance.
constexpr float kTolerance = 0.015f;

// Returning true claims a collider, and a claimed collider is passed over by the query. The
// comparison is by identity, so exactly one collider is affected.
class ClaimOne final : public IQIXColliderFilter {
public:
    explicit ClaimOne(Collider& claimed) : claimed_(&claimed) {}
    bool FilterCollider(Collider& other) override { return Ref<Collider>(&other) == claimed_; }

private:
    Ref<Collider> claimed_;
};

// Casts from the world origin along +z at unit boxes whose near faces sit at known distances.
class qvQIXCastPhysicsTest : public testing_support::EngineFixture {
protected:
    BoxCollider& MakeBox(const std::string& name, Vector3 center, Vector3 size = Vector3::one,
                         const std::string& tag = "Untagged", int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(center);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A box whose near face is `faceDistance` ahead of the origin along +z.
    BoxCollider& MakeWallAt(const std::string& name, float faceDistance, const std::string& tag = "Untagged",
                            int layer = 0) {
        // The wall is 1 deep, so its center lies half a unit behind the face: a face at 4.5 puts
        // the center at 5.0.
        return MakeBox(name, Vector3(0.0f, 0.0f, faceDistance + 0.5f), Vector3(3.0f, 3.0f, 1.0f), tag, layer);
    }

    // Both parts are needed, because hit can still hold a collider while isDetected is false, as
    // after a blocked CastOnly or a query with useCast off.
    static bool Found(const qvQIXCast& cast, Collider& collider) {
        return cast.isDetected && cast.hit.collider == Ref<Collider>(&collider);
    }
};

// Every shape reports the distance from its origin to where its surface first touches: the ray and the round
// shapes to the wall's face, the box to where its own front face would meet the wall.
TEST_F(qvQIXCastPhysicsTest, EachShapeReportsTheDistanceToItsFirstContact) {
    BoxCollider& wall = MakeWallAt("wall", 4.5f);
    // The same distances are expected with and without back-off: starting 0.5 further back makes
    // the ray travel 5.0, and the 0.5 is taken off again.
    for (float backOff : {0.0f, 0.5f}) {
        SCOPED_TRACE(backOff);
        qvQIXRayCast ray(Vector3::zero, 10.0f, backOff);
        ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_TRUE(Found(ray, wall));
        EXPECT_NEAR(ray.distance, 4.5f, kTolerance);

        // The center stops 4.0 ahead, one radius short of the face, and adding the radius of 0.5
        // gives 4.5.
        qvQIXSphereCast sphere(Vector3::zero, 0.5f, 10.0f, backOff);
        sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_TRUE(Found(sphere, wall));
        EXPECT_NEAR(sphere.distance, 4.5f, kTolerance);

        // An upright capsule: its axis stops at 4.3 and the radius of 0.2 is added.
        qvQIXCapsuleCast capsule(Vector3(0.0f, -0.3f, 0.0f), Vector3(0.0f, 0.3f, 0.0f), 0.2f, 10.0f, backOff);
        capsule.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_TRUE(Found(capsule, wall));
        EXPECT_NEAR(capsule.distance, 4.5f, kTolerance);

        // The box measures 0.25 from its center to its front, so it travels 4.5 - 0.25 = 4.25; no
        // extent is added back.
        qvQIXBoxCast box(Vector3::zero, Vector3(0.2f, 0.2f, 0.25f), 10.0f, backOff);
        box.Cast(Vector3::forward, Quaternion::identity, Vector3::one, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_TRUE(Found(box, wall));
        EXPECT_NEAR(box.distance, 4.25f, kTolerance);
    }
}

TEST_F(qvQIXCastPhysicsTest, OverlapSphereListsWhatItTouches) {
    BoxCollider& near = MakeBox("near", Vector3(0.0f, 0.0f, 1.0f));
    BoxCollider& far = MakeBox("far", Vector3(0.0f, 0.0f, 9.0f));
    // The sphere reaches from z = -0.3 to 0.7 and so overlaps near, which starts at 0.5, while far
    // starts at 8.5.
    qvQIXOverlapSphere overlap(Vector3(0.0f, 0.0f, 0.2f), 0.5f, 8);
    overlap.Overlap(kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(overlap.isDetected);
    EXPECT_EQ(overlap.distance, 0.0f);
    EXPECT_EQ(overlap.resultList, (std::vector<Ref<Collider>>{Ref<Collider>(&near)}));

    // From a transform: the origin is a point in its space.
    GameObject& holder = GameObject::Create("holder");
    holder.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    // The origin becomes 8.0 + 0.2 = 8.2 and the sphere reaches 8.7, into far. The list is
    // rebuilt, so near is gone from it.
    overlap.Overlap(holder.GetTransform(), kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_EQ(overlap.resultList, (std::vector<Ref<Collider>>{Ref<Collider>(&far)}));

    const std::vector<std::string> ignoreTags{"Untagged"};
    // Both boxes carry the default tag, so ignoring it drops the match, and the list from the call
    // before must be emptied.
    overlap.Overlap(holder.GetTransform(), ignoreTags, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(overlap.isDetected);
    EXPECT_TRUE(overlap.resultList.empty());
}

// A shape that starts inside a collider gets it back at distance 0; that hit is dropped, so only what lies
// ahead counts.
TEST_F(qvQIXCastPhysicsTest, ACastStartingInsideAColliderDropsIt) {
    MakeBox("around", Vector3::zero, Vector3(2.0f, 2.0f, 2.0f));
    qvQIXSphereCast sphere(Vector3::zero, 0.2f, 10.0f);
    sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    // The drop is decided on the raw distance of 0, before the radius is added; otherwise the
    // result would be a hit at 0.2.
    EXPECT_FALSE(sphere.isDetected);
    EXPECT_EQ(sphere.distance, 0.0f);

    BoxCollider& ahead = MakeWallAt("ahead", 5.0f);
    sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(Found(sphere, ahead));
    EXPECT_NEAR(sphere.distance, 5.0f, kTolerance);
}

TEST_F(qvQIXCastPhysicsTest, IgnoredTagsAndFiltersLetTheNextColliderThrough) {
    BoxCollider& first = MakeWallAt("first", 2.0f, "Player");
    BoxCollider& second = MakeWallAt("second", 4.0f);
    BoxCollider& third = MakeWallAt("third", 6.0f);
    const std::vector<std::string> ignoreTags{"Player"};

    qvQIXRayCast ray(Vector3::zero, 10.0f);
    ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(Found(ray, first));
    ray.Cast(Vector3::forward, ignoreTags, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(Found(ray, second));
    ClaimOne filter(second);
    ray.Cast(Vector3::forward, ignoreTags, kEveryLayer, kIgnoreTriggers, &filter, kNoDebug);
    EXPECT_TRUE(Found(ray, third));
    EXPECT_NEAR(ray.distance, 6.0f, kTolerance);
}

// Two walls side by side, level with each other: the engine lists them in some order, and the earlier one in
// its buffer is the one reported.
TEST_F(qvQIXCastPhysicsTest, EqualDistancesKeepTheEngineBuffersEarlierHit) {
    MakeBox("left", Vector3(-1.0f, 0.0f, 3.5f));
    MakeBox("right", Vector3(1.0f, 0.0f, 3.5f));
    // Half the width is 2.0, so the box spans x from -2 to 2 and meets both near faces, at z =
    // 3.0, in the same instant after 2.9.
    qvQIXBoxCast box(Vector3::zero, Vector3(2.0f, 0.2f, 0.1f), 10.0f);
    box.Cast(Vector3::forward, Quaternion::identity, Vector3::one, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    ASSERT_TRUE(box.isDetected);
    // These checks make sure that two buffered hits really tie, without which the last line would
    // prove nothing. That line names the winner by buffer place because the engine chooses the
    // order.
    ASSERT_TRUE(box.hits[0].collider.IsValid());
    ASSERT_TRUE(box.hits[1].collider.IsValid());
    ASSERT_FLOAT_EQ(box.hits[0].distance, box.hits[1].distance);
    EXPECT_EQ(box.hit.collider, box.hits[0].collider);
}

TEST_F(qvQIXCastPhysicsTest, TheReachIsNotLengthenedByTheBackOff) {
    MakeWallAt("wall", 4.5f);
    qvQIXRayCast ray(Vector3::zero, 4.6f);
    ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(ray.isDetected);
    // Backed off by 0.5, the same 4.6 meters end 0.1 short of the wall.
    ray.backOff = 0.5f;
    // The ray now runs from z = -0.5 to 4.1, while the face is at 4.5. A miss also puts distance
    // back to 0.
    ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(ray.isDetected);
    EXPECT_EQ(ray.distance, 0.0f);
}

TEST_F(qvQIXCastPhysicsTest, CastOnlyLetsTheNearestThingOfAnyLayerDecide) {
    constexpr int kTargetLayer = 9;
    constexpr int kOtherLayer = 8;
    GameObject& caster = GameObject::Create("caster");
    BoxCollider& target = MakeWallAt("target", 6.0f, "Untagged", kTargetLayer);
    qvQIXSphereCast sphere(Vector3::zero, 0.2f, 10.0f);

    // The mask says which layers count as a detection; it does not hide other layers from the
    // cast. The shift turns a layer number into a mask.
    sphere.CastOnly(caster.GetTransform(), Vector3::forward, 1 << kTargetLayer, kNoDebug);
    EXPECT_TRUE(Found(sphere, target));
    EXPECT_NEAR(sphere.distance, 6.0f, kTolerance);

    BoxCollider& blocker = MakeWallAt("blocker", 3.0f, "Untagged", kOtherLayer);
    sphere.CastOnly(caster.GetTransform(), Vector3::forward, 1 << kTargetLayer, kNoDebug);
    EXPECT_FALSE(sphere.isDetected) << "the untargeted blocker in front hides the target";
    // The blocker is left in hit although isDetected is false, so a caller has to look at
    // isDetected before using hit.
    EXPECT_EQ(sphere.hit.collider, Ref<Collider>(&blocker));

    sphere.CastOnlyExcept(caster.GetTransform(), Vector3::forward, 1 << kTargetLayer, 1 << kOtherLayer, kNoDebug);
    EXPECT_TRUE(Found(sphere, target)) << "excepting the blocker's layer looks past it";

    const std::vector<std::string> ignoreTags{"Untagged"};
    sphere.CastOnlyExcept(caster.GetTransform(), Vector3::forward, ignoreTags, 1 << kTargetLayer, 1 << kOtherLayer,
                          kNoDebug);
    EXPECT_FALSE(sphere.isDetected);
}

// Only the origin follows the transform's scale; the half extents stay as set.
TEST_F(qvQIXCastPhysicsTest, BoxCastOnAScaledTransformKeepsItsHalfExtents) {
    BoxCollider& wall = MakeWallAt("wall", 4.5f);
    GameObject& holder = GameObject::Create("holder");
    holder.GetTransform().SetLocalScale(Vector3(4.0f, 4.0f, 4.0f));
    qvQIXBoxCast box(Vector3(0.0f, 0.0f, 0.5f), Vector3(0.2f, 0.2f, 0.25f), 10.0f);
    // Scale 4 takes the origin from 0.5 to 2.0. Had it also scaled the half extents, the front
    // would be 1.0 ahead and the distance 4.5 - 2.0 - 1.0 = 1.5.
    box.Cast(holder.GetTransform(), Vector3::forward, Quaternion::identity, holder.GetTransform().GetLossyScale(),
             kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_TRUE(Found(box, wall));
    // The origin lands at z = 2; the unscaled box front (0.25 ahead) meets the face 2.25 later.
    EXPECT_NEAR(box.distance, 2.25f, kTolerance);
}

TEST_F(qvQIXCastPhysicsTest, WithoutUseCastEveryQueryReportsNothingAndKeepsItsHit) {
    BoxCollider& wall = MakeWallAt("wall", 1.0f);
    GameObject& caster = GameObject::Create("caster");

    qvQIXRayCast ray(Vector3::zero, 10.0f);
    // A successful cast comes first, so there is a hit that the disabled one can be seen to leave
    // alone.
    ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    ASSERT_TRUE(Found(ray, wall));
    ray.useCast = false;
    ray.Cast(caster.GetTransform(), Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(ray.isDetected);
    EXPECT_EQ(ray.distance, 0.0f);
    EXPECT_EQ(ray.hit.collider, Ref<Collider>(&wall)) << "the last hit is left as it was";

    qvQIXSphereCast sphere;
    sphere.useCast = false;
    sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(sphere.isDetected);
    sphere.CastOnly(caster.GetTransform(), Vector3::forward, kEveryLayer, kNoDebug);
    EXPECT_FALSE(sphere.isDetected);
    sphere.CastOnlyExcept(caster.GetTransform(), Vector3::forward, kEveryLayer, 0, kNoDebug);
    EXPECT_FALSE(sphere.isDetected);

    qvQIXCapsuleCast capsule;
    capsule.useCast = false;
    capsule.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(capsule.isDetected);

    qvQIXBoxCast box;
    box.useCast = false;
    box.Cast(Vector3::forward, Quaternion::identity, Vector3::one, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(box.isDetected);

    // The sphere is centered inside the wall, which spans 1 to 2, so with useCast on it would find
    // it.
    qvQIXOverlapSphere overlap(Vector3(0.0f, 0.0f, 1.5f), 1.0f, 8);
    overlap.useCast = false;
    overlap.Overlap(kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    EXPECT_FALSE(overlap.isDetected);
    EXPECT_TRUE(overlap.resultList.empty());
}

TEST_F(qvQIXCastPhysicsTest, ClearResultForgetsTheLastQuery) {
    BoxCollider& wall = MakeWallAt("wall", 1.0f);
    qvQIXSphereCast sphere(Vector3::zero, 0.2f, 10.0f);
    sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    ASSERT_TRUE(Found(sphere, wall));
    sphere.ClearResult();
    EXPECT_FALSE(sphere.isDetected);
    EXPECT_EQ(sphere.distance, 0.0f);
    EXPECT_FALSE(sphere.hit.collider.IsValid());

    // The overlap sphere empties its list and leaves its hit record alone.
    qvQIXOverlapSphere overlap(Vector3(0.0f, 0.0f, 1.5f), 1.0f, 8);
    // Set by hand to have a record to compare later. The sphere's own hit was just cleared, hence
    // the entry from its buffer.
    overlap.hit = sphere.hits[0];
    overlap.Overlap(kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
    ASSERT_TRUE(overlap.isDetected);
    overlap.ClearResult();
    EXPECT_FALSE(overlap.isDetected);
    EXPECT_TRUE(overlap.resultList.empty());
    EXPECT_EQ(overlap.hit.collider, sphere.hits[0].collider);
}

}  // namespace
