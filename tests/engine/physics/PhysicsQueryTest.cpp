/*
 * Checks the scene queries: rays, swept shapes and overlaps, each in its single, listing and
 * buffer forms. The fixture builds one fixed layout, and the tables list a query with the
 * collider, distance and normal worked out from that layout. Colliders are compared by object
 * name, so names in the layout must stay unique. The last tests change the scene between queries,
 * to show when moved transforms, attached bodies and disabled objects are taken into account.
 * Moving or resizing an object of the layout changes the expected numbers across many tables.
 */
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

using namespace engine;
using testing_support::BodyKind;

namespace {

// These numbers are shifted into masks below: 1 << 8 lets through objects on layer 8 and no
// others.
constexpr int kLayer8 = 8;
constexpr int kLayer9 = 9;
constexpr int kIgnoreRaycast = 2;

// Gives "-" both for no hit and for a hit whose collider reference is empty, so a lost collider
// reads as a miss instead of crashing the comparison.
std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit && hit->collider ? hit->collider->GetName() : std::string("-");
}

// A set drops order and duplicates, so overlap results compare equal whatever order they arrive
// in. An empty reference shows up as "?", which no expected set contains.
std::set<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::set<std::string> names;
    for (const Ref<Collider>& collider : colliders) {
        names.insert(collider ? collider->GetName() : "?");
    }
    return names;
}

// A known layout, seen from the origin:
//   Ground    top face at y = 0 (layer 0)
//   Wall      x 9.5..10.5, y 0..4, z -2..2 (layer 0)
//   Zone      a trigger, x 4.5..5.5, y 0.5..1.5, z -0.5..0.5 (layer 0)
//   Ball      sphere at (0, 1, 10), radius 1 (layer 8)
//   Pillar    upright capsule at (0, 1, -10), radius 0.5, height 2 (layer 9)
//   Hidden    box x -11..-9 on "Ignore Raycast" (layer 2)
//   Sign      mesh quad at z = 20, x -2..2, y 0..4 (layer 0)
class PhysicsQueryTest : public testing_support::PhysicsFixture {
protected:
    // Builds the layout without running a step, so queries made straight after it must already
    // find the new colliders.
    PhysicsQueryTest() {
        MakeGround();
        MakeBox("Wall", Vector3(10, 2, 0), Vector3(1, 4, 4));
        // The Zone stands between the origin and the Wall on the same line, so a ray along +x
        // shows at once whether triggers were counted: 4.5 if they were, 9.5 if not.
        MakeBox("Zone", Vector3(5, 1, 0), Vector3::one).GetComponent<BoxCollider>()->SetIsTrigger(true);
        MakeSphere("Ball", Vector3(0, 1, 10), 1.0f, BodyKind::Static, kLayer8);
        GameObject& pillar = GameObject::Create("Pillar");
        pillar.SetLayer(kLayer9);
        pillar.GetTransform().SetPosition(Vector3(0, 1, -10));
        // The height is not set, so the default must be 2 for the capsule to reach from y = 0 to y
        // = 2 as the layout says.
        pillar.AddComponent<CapsuleCollider>().SetRadius(0.5f);
        MakeBox("Hidden", Vector3(-10, 1, 0), Vector3(2, 2, 2), BodyKind::Static, kIgnoreRaycast);
        GameObject& sign = GameObject::Create("Sign");
        sign.GetTransform().SetPosition(Vector3(0, 0, 20));
        // Two triangles share the diagonal from corner 0 to corner 2. The rays that test this mesh
        // pass at x = 1.5, y = 2, away from that shared edge.
        sign.AddComponent<MeshCollider>().SetMesh({{-2, 0, 0}, {2, 0, 0}, {2, 4, 0}, {-2, 4, 0}}, {0, 1, 2, 0, 2, 3});
    }
};

// One ray with its filters and the expected hit. Distance and normal are not read when the
// expected name is "-".
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // collider name, or "-" for no hit
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderThatPassesTheFilters) {
    const float inf = Mathf::Infinity;
    const int all = Physics::AllLayers;
    const int def = Physics::DefaultRaycastLayers;
    const auto global = QueryTriggerInteraction::UseGlobal;
    const auto ignore = QueryTriggerInteraction::Ignore;
    // Distances follow from the layout: the ray down onto the capsule starts at y = 5 and meets
    // its top at y = 2, so 3. The ball's near side is at z = 9 and the pillar's at z = -9.5. Seen
    // from z = 30 the mesh is 10 away and its normal faces the ray, so both sides of the quad
    // count. The wall is hit with a range of 9.5 and missed with 9.4, so the range includes its
    // end.
    const RayCase cases[] = {
        {"triggers are hit by default", {0, 1, 0}, {1, 0, 0}, inf, def, global, "Zone", 4.5f, {-1, 0, 0}},
        {"ignoring triggers reaches the wall", {0, 1, 0}, {1, 0, 0}, inf, def, ignore, "Wall", 9.5f, {-1, 0, 0}},
        {"a mask without the wall's layer finds nothing", {0, 1, 0}, {1, 0, 0}, inf, 1 << kLayer8, ignore, "-", 0, {}},
        {"direction need not be unit length", {0, 1, 0}, {7, 0, 0}, inf, def, ignore, "Wall", 9.5f, {-1, 0, 0}},
        {"too short to reach", {0, 1, 0}, {1, 0, 0}, 9.4f, def, ignore, "-", 0, {}},
        {"exactly long enough", {0, 1, 0}, {1, 0, 0}, 9.5f, def, ignore, "Wall", 9.5f, {-1, 0, 0}},
        {"the default mask leaves out Ignore Raycast", {0, 1, 0}, {-1, 0, 0}, inf, def, global, "-", 0, {}},
        {"every layer includes it", {0, 1, 0}, {-1, 0, 0}, inf, all, global, "Hidden", 9.0f, {1, 0, 0}},
        {"a sphere", {0, 1, 0}, {0, 0, 1}, inf, def, global, "Ball", 9.0f, {0, 0, -1}},
        {"a capsule", {0, 1, 0}, {0, 0, -1}, inf, def, global, "Pillar", 9.5f, {0, 0, 1}},
        {"the capsule's round top", {0, 5, -10}, {0, -1, 0}, inf, 1 << kLayer9, global, "Pillar", 3.0f, {0, 1, 0}},
        {"the ground from above", {3, 5, 3}, {0, -1, 0}, inf, def, global, "Ground", 5.0f, {0, 1, 0}},
        {"a mesh", {1.5f, 2, 0}, {0, 0, 1}, inf, def, global, "Sign", 20.0f, {0, 0, -1}},
        {"a mesh from behind", {1.5f, 2, 30}, {0, 0, -1}, inf, def, global, "Sign", 10.0f, {0, 0, 1}},
        {"starting inside the wall does not report it", {10, 2, 0}, {1, 0, 0}, inf, def, ignore, "-", 0, {}},
        {"starting inside the ball does not report it", {0, 1, 10}, {0, 0, 1}, 5.0f, all, global, "-", 0, {}},
        {"a zero direction finds nothing", {0, 1, 0}, {0, 0, 0}, inf, all, global, "-", 0, {}},
        {"up into the sky finds nothing", {0, 1, 0}, {0, 1, 0}, inf, all, global, "-", 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RaycastHit> hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        // A wrong name ends the test here, because the checks below read the hit and its collider.
        ASSERT_EQ(NameOf(hit), c.expected);
        if (!hit) {
            continue;
        }
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_TRUE(hit->normal == c.normal) << hit->normal.x << " " << hit->normal.y << " " << hit->normal.z;
        // Distance is measured in metres and not in lengths of the direction. For the direction
        // {7, 0, 0} the wall is still 9.5 away; without normalizing, this point would land at x =
        // 66.5.
        Vector3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
        EXPECT_TRUE((hit->point - expectedPoint).magnitude() < 1e-4f);
        // These colliders have no body above them, so the hit carries the collider's own transform
        // and an empty body reference.
        EXPECT_EQ(hit->transform.Resolve(), &hit->collider->GetTransform());
        EXPECT_FALSE(hit->rigidbody.IsValid());
    }
}

// The global switch decides just for queries that leave the choice open. An explicit Collide still
// finds the Zone while the switch is off.
TEST_F(PhysicsQueryTest, QueriesHitTriggersFollowsTheGlobalSetting) {
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0))), "Wall");
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), Mathf::Infinity,
                                      Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide)),
              "Zone");
    // Turning the switch back on also restores the state the other queries rely on.
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0))), "Zone");
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryColliderNearestFirstAndNonAllocCutsToItsBuffer) {
    // Starting at x = -20 the ray meets faces at x = -11, 4.5 and 9.5, which are 9, 24.5 and 29.5
    // away. The mask has to take in every layer, or Hidden would drop out.
    Ray ray(Vector3(-20, 1, 0), Vector3(1, 0, 0));
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, Mathf::Infinity, Physics::AllLayers);

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetName(), "Hidden");
    EXPECT_NEAR(hits[0].distance, 9.0f, 1e-4f);
    EXPECT_EQ(hits[1].collider->GetName(), "Zone");
    EXPECT_NEAR(hits[1].distance, 24.5f, 1e-4f);
    EXPECT_EQ(hits[2].collider->GetName(), "Wall");

    std::array<RaycastHit, 2> buffer;
    // Three colliders lie on the ray but the buffer holds two. The return value is the number
    // written, and the nearest ones are kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, Mathf::Infinity, Physics::AllLayers), 2);
    EXPECT_EQ(buffer[0].collider->GetName(), "Hidden");
    EXPECT_EQ(buffer[1].collider->GetName(), "Zone");
    // Within 20 m only Hidden is reached, so the count falls below the size of the buffer.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, 20.0f, Physics::AllLayers), 1);
    // A ray that starts inside the Wall does not list it, the same rule as for the single ray.
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3(10, 2, 0), Vector3(1, 0, 0))).empty());
}

TEST_F(PhysicsQueryTest, LinecastStopsAtTheFirstColliderOnTheSegment) {
    // The segment ends at x = 20, well past the wall's face at 9.5. The second one ends at x = 9,
    // half a metre short, and must find nothing.
    auto hit = Physics::Linecast(Vector3(0, 1, 0), Vector3(20, 1, 0), Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore);
    EXPECT_EQ(NameOf(hit), "Wall");
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 1, 0), Vector3(9, 1, 0), Physics::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore));
}

// One shape cast and its expected first touch. The cast is stored as a function so that it runs in
// the loop, under the trace with its name. Each row has its own distance tolerance, as some shape
// pairs are held to a looser bound than others.
struct CastCase {
    const char* name;
    std::function<std::optional<RaycastHit>()> cast;
    const char* expected;
    float distance;
    Vector3 normal;
    float tolerance;
};

TEST_F(PhysicsQueryTest, ShapeCastsFindWhereTheSweptShapeFirstTouches) {
    const auto ignore = QueryTriggerInteraction::Ignore;
    const auto collide = QueryTriggerInteraction::Collide;
    const int def = Physics::DefaultRaycastLayers;
    const float inf = Mathf::Infinity;
    // The distance is how far the shape travels, so a sphere of 0.5 meets the face at 9.5 after 9.
    // In the edge row the centre runs 0.3 above the wall's top, so it stops sqrt(0.5^2 - 0.3^2) =
    // 0.4 before the face, at 9.1, and the normal is (-0.4, 0.3) / 0.5. From inside the Zone at x
    // = 5 the sphere passes on to the Wall: 9.5 - 0.5 - 5 = 4.
    const CastCase cases[] = {
        {"sphere onto a face",
         [=] { return Physics::SphereCast(Vector3(0, 1, 0), 0.5f, Vector3(1, 0, 0), inf, def, ignore); },
         "Wall",
         9.0f,
         {-1, 0, 0},
         1e-4f},
        {"sphere onto an edge (the rounded part)",
         [=] { return Physics::SphereCast(Vector3(0, 4.3f, 0), 0.5f, Vector3(1, 0, 0), inf, def, ignore); },
         "Wall",
         9.1f,
         {-0.8f, 0.6f, 0},
         1e-4f},
        {"sphere onto a sphere",
         [=] { return Physics::SphereCast(Vector3(0, 1, 0), 0.5f, Vector3(0, 0, 1), inf, def, ignore); },
         "Ball",
         8.5f,
         {0, 0, -1},
         1e-4f},
        {"sphere onto a capsule",
         [=] { return Physics::SphereCast(Vector3(0, 1, 0), 0.5f, Vector3(0, 0, -1), inf, def, ignore); },
         "Pillar",
         9.0f,
         {0, 0, 1},
         1e-4f},
        {"sphere onto a mesh",
         [=] { return Physics::SphereCast(Vector3(0, 2, 15), 0.5f, Vector3(0, 0, 1), inf, def, ignore); },
         "Sign",
         4.5f,
         {0, 0, -1},
         1e-3f},
        {"sphere starting inside a trigger skips it",
         [=] { return Physics::SphereCast(Vector3(5, 1, 0), 0.5f, Vector3(1, 0, 0), inf, def, collide); },
         "Wall",
         4.0f,
         {-1, 0, 0},
         1e-4f},
        {"sphere too short to reach",
         [=] { return Physics::SphereCast(Vector3(0, 1, 0), 0.5f, Vector3(1, 0, 0), 8.9f, def, ignore); },
         "-",
         0,
         {},
         0},
        {"box onto a face",
         [=] {
             // The second argument holds half extents, so this is a unit box that floats half a
             // metre above the ground.
             return Physics::BoxCast(Vector3(0, 1, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 0, 0),
                                     Quaternion::identity, inf, def, ignore);
         },
         "Wall",
         9.0f,
         {-1, 0, 0},
         2e-3f},
        {"turned box leads with its edge",
         [=] {
             // Turned by 45 degrees about y, the box leads with a vertical edge. That edge is half
             // a diagonal ahead of the centre, sqrt(0.5) = 0.7071, so the travel is 8.793.
             return Physics::BoxCast(Vector3(0, 1, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 0, 0),
                                     Quaternion::Euler(0, 45, 0), inf, def, ignore);
         },
         "Wall",
         9.5f - 0.70710678f,
         {-1, 0, 0},
         2e-3f},
        {"capsule onto a face",
         [=] {
             // The two points are the centres of the round ends. With radius 0.25 the shape spans
             // y 0.5 to 2, so the ground is not touched on the way.
             return Physics::CapsuleCast(Vector3(0, 0.75f, 0), Vector3(0, 1.75f, 0), 0.25f, Vector3(1, 0, 0), inf, def,
                                         ignore);
         },
         "Wall",
         9.25f,
         {-1, 0, 0},
         2e-3f},
        {"capsule onto a sphere",
         [=] {
             // The capsule's axis covers y = 1, the height of the ball's centre, so they meet head
             // on: 9 - 0.25 = 8.75 with a normal straight back along z.
             return Physics::CapsuleCast(Vector3(0, 0.75f, 0), Vector3(0, 1.25f, 0), 0.25f, Vector3(0, 0, 1), inf, def,
                                         ignore);
         },
         "Ball",
         8.75f,
         {0, 0, -1},
         1e-4f},
        {"capsule onto a capsule",
         [=] {
             // Both capsules stand upright and overlap in height, so their sides meet along a
             // line: 9.5 - 0.25 = 9.25.
             return Physics::CapsuleCast(Vector3(0, 0.75f, 0), Vector3(0, 1.25f, 0), 0.25f, Vector3(0, 0, -1), inf,
                                         Physics::AllLayers, ignore);
         },
         "Pillar",
         9.25f,
         {0, 0, 1},
         2e-3f},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RaycastHit> hit = c.cast();
        ASSERT_EQ(NameOf(hit), c.expected);
        if (!hit) {
            continue;
        }
        EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-2f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-2f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-2f);
        // The closest point on the collider must be the hit point itself, which shows that the
        // point belongs to the collider that was reported.
        EXPECT_TRUE((hit->collider->ClosestPoint(hit->point) - hit->point).magnitude() < 1e-2f);
    }
}

// The listing casts differ from the single ones here: a shape touched at the start is reported,
// not skipped. Such a hit has no real contact, so it carries distance 0, the point zero and a
// normal opposite to the direction of the cast.
TEST_F(PhysicsQueryTest, MultiHitCastsReportShapesTheyStartInsideAtDistanceZero) {
    std::vector<RaycastHit> hits =
        Physics::SphereCastAll(Vector3(5, 1, 0), 0.5f, Vector3(1, 0, 0), Mathf::Infinity, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide);

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetName(), "Zone");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector3::zero);
    EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
    EXPECT_EQ(hits[1].collider->GetName(), "Wall");
    EXPECT_NEAR(hits[1].distance, 4.0f, 1e-4f);

    // The Wall also lies in the path, but the one slot must go to the Zone, as distance 0 sorts
    // first.
    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3(5, 1, 0), Vector3(0.2f, 0.2f, 0.2f), Vector3(1, 0, 0), one,
                                       Quaternion::identity, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                       QueryTriggerInteraction::Collide),
              1);
    EXPECT_EQ(one[0].collider->GetName(), "Zone");
    EXPECT_EQ(one[0].distance, 0.0f);
    // The capsule stands inside the Wall and moves 1 m along z, still within the wall's depth of 2
    // m to each side, so nothing else can be found.
    std::vector<RaycastHit> capsuleHits = Physics::CapsuleCastAll(
        Vector3(10, 1, 0), Vector3(10, 3, 0), 0.2f, Vector3(0, 0, 1), 1.0f, Physics::DefaultRaycastLayers);
    ASSERT_EQ(capsuleHits.size(), 1u);
    EXPECT_EQ(capsuleHits[0].collider->GetName(), "Wall");
    EXPECT_EQ(capsuleHits[0].distance, 0.0f);
}

// One overlap query and the names it must return. An empty set means that nothing may touch the
// shape.
struct OverlapCase {
    const char* name;
    std::function<std::vector<Ref<Collider>>()> overlap;
    std::set<std::string> expected;
};

TEST_F(PhysicsQueryTest, OverlapsListEveryColliderTouchingTheShape) {
    const auto ignore = QueryTriggerInteraction::Ignore;
    const int all = Physics::AllLayers;
    // The limits are tight on purpose. From x = 9 a radius of 0.49 ends at 9.49, short of the face
    // at 9.5, while 0.5 touches it and counts. A sphere of 0.5 at (5, 0, 0) just reaches the
    // Zone's underside at y = 0.5.
    const OverlapCase cases[] = {
        {"sphere inside a trigger", [] { return Physics::OverlapSphere(Vector3(5, 1, 0), 0.1f); }, {"Zone"}},
        {"triggers ignored", [=] { return Physics::OverlapSphere(Vector3(5, 1, 0), 0.1f, all, ignore); }, {}},
        {"sphere touching the ground and the zone",
         [] { return Physics::OverlapSphere(Vector3(5, 0, 0), 0.5f); },
         {"Ground", "Zone"}},
        {"just clear of the wall", [] { return Physics::OverlapSphere(Vector3(9, 2, 0), 0.49f); }, {}},
        {"touching counts", [] { return Physics::OverlapSphere(Vector3(9, 2, 0), 0.5f); }, {"Wall"}},
        {"mask",
         [] { return Physics::OverlapSphere(Vector3(0, 1, 0), 20.0f, 1 << kLayer8 | 1 << kLayer9); },
         {"Ball", "Pillar"}},
        {"box inside the wall",
         [] { return Physics::OverlapBox(Vector3(10, 2, 0), Vector3(0.1f, 0.1f, 0.1f)); },
         {"Wall"}},
        {"turned box reaching the wall with its corner",
         [] {
             // The corner reaches 8.85 + 0.7071 = 9.557, past the face at 9.5. The same box
             // unturned ends at 9.35 and misses.
             return Physics::OverlapBox(Vector3(8.85f, 2, 0), Vector3(0.5f, 0.5f, 0.5f), Quaternion::Euler(0, 45, 0));
         },
         {"Wall"}},
        {"square box falling short of it",
         [] { return Physics::OverlapBox(Vector3(8.85f, 2, 0), Vector3(0.5f, 0.5f, 0.5f)); },
         {}},
        {"capsule across the ball and the ground",
         [] { return Physics::OverlapCapsule(Vector3(0, 0, 10), Vector3(0, 3, 10), 0.1f); },
         {"Ball", "Ground"}},
        {"sphere on the mesh", [] { return Physics::OverlapSphere(Vector3(0, 2, 20.1f), 0.2f); }, {"Sign"}},
        {"box on the mesh",
         [] { return Physics::OverlapBox(Vector3(1, 3, 19.8f), Vector3(0.3f, 0.3f, 0.3f)); },
         {"Sign"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamesOf(c.overlap()), c.expected);
    }
}

TEST_F(PhysicsQueryTest, NonAllocOverlapsAndChecksAgreeWithTheListingForms) {
    std::array<Ref<Collider>, 1> one;
    // The sphere touches both the ground and the Zone. A buffer of one reports 1, not the full
    // number of matches, and the buffer of four below reports 2.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 0.5f, one), 1);
    EXPECT_TRUE(one[0].IsValid());
    std::array<Ref<Collider>, 4> four;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 0.5f, four), 2);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(10, 2, 0), Vector3::one * 0.1f, four), 1);
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(0, 0, 10), Vector3(0, 3, 10), 0.1f, four), 2);

    // Hidden sits on the layer that the default mask leaves out, so the check fails until all
    // layers are asked for.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(-10, 1, 0), 0.5f));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(-10, 1, 0), 0.5f, Physics::AllLayers));
    EXPECT_TRUE(Physics::CheckBox(Vector3(10, 2, 0), Vector3::one * 0.1f));
    EXPECT_FALSE(Physics::CheckBox(Vector3(0, 10, 0), Vector3::one));
    // The capsule lies flat along z from -12 to -8 and passes through the Pillar at z = -10.
    EXPECT_TRUE(Physics::CheckCapsule(Vector3(0, 0.5f, -12), Vector3(0, 0.5f, -8), 0.1f, 1 << kLayer9));
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    // A step first puts the wall into the simulation at its old place, so the later answers depend
    // on the move being noticed.
    Step();
    GameObject* wall = GameObject::Find("Wall");
    wall->GetTransform().SetPosition(Vector3(20, 2, 0));

    auto hit = Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), Mathf::Infinity, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore);
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);

    // With automatic syncing off, the query still sees the wall at x = 20 and answers 19.5. The
    // explicit sync below brings in x = 30, so the face is at 29.5.
    Physics::SetAutoSyncTransforms(false);
    wall->GetTransform().SetPosition(Vector3(30, 2, 0));
    hit = Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), Mathf::Infinity, Physics::DefaultRaycastLayers,
                           QueryTriggerInteraction::Ignore);
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f) << "without syncing, the move waits for the next step";
    Physics::SyncTransforms();
    hit = Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), Mathf::Infinity, Physics::DefaultRaycastLayers,
                           QueryTriggerInteraction::Ignore);
    EXPECT_NEAR(hit->distance, 29.5f, 1e-4f);
}

TEST_F(PhysicsQueryTest, HitsOnABodyNameItAndItsTransform) {
    GameObject& crate = GameObject::Create("Crate");
    crate.GetTransform().SetPosition(Vector3(0, 30, 0));
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    // Without this the crate would fall during the step and the expected distance would no longer
    // hold.
    body.SetUseGravity(false);
    GameObject& lid = GameObject::Create("Lid");
    lid.GetTransform().SetParent(&crate.GetTransform(), false);
    lid.GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    lid.AddComponent<BoxCollider>();
    Step();

    auto hit = Physics::Raycast(Vector3(0, 40, 0), Vector3(0, -1, 0));

    ASSERT_EQ(NameOf(hit), "Lid");
    // The lid's centre is at 30 + 1 = 31 and its top at 31.5, so a ray from y = 40 travels 8.5.
    EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);
    EXPECT_EQ(hit->rigidbody.Resolve(), &body);
    // The collider is the child's, but with a body above it the transform in the hit is the
    // body's.
    EXPECT_EQ(hit->transform.Resolve(), &crate.GetTransform());
}

TEST_F(PhysicsQueryTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    GameObject* wall = GameObject::Find("Wall");
    // At y = 3 the ray passes over the Zone, whose top is at 1.5, so the Wall is the only thing it
    // can meet. Switching off the collider and deactivating the object must both take effect
    // without a step.
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 3, 0), Vector3(1, 0, 0))), "-");
    wall->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 3, 0), Vector3(1, 0, 0))), "Wall");
    wall->SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 3, 0), Vector3(1, 0, 0))), "-");
}

}  // namespace
