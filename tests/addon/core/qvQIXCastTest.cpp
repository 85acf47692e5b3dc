/*
 * Checks the parts the casts share on exact numbers: the choice of the nearest hit, the filtering
 * of overlaps, the distance formula and the reading of settings from scene data. The selection
 * functions are called directly with lists built by hand, so the colliders there serve as
 * identities with tags and names, and their positions do not matter. For the distance formula, a
 * template replaces the virtual selection with a chosen hit, while Cast still does the arithmetic
 * around it. The last test sends settings through FieldCodec and has a result field refused.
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

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr QueryTriggerInteraction kIgnoreTriggers = QueryTriggerInteraction::Ignore;
constexpr int kEveryLayer = Physics::AllLayers;
constexpr bool kNoDebug = false;

// Claims the colliders it was told about.
class ListFilter final : public IQIXColliderFilter {
public:
    std::vector<Ref<Collider>> claimed;
    bool FilterCollider(Collider& other) override {
        return std::find(claimed.begin(), claimed.end(), Ref<Collider>(&other)) != claimed.end();
    }
};

// A plain cast object to call the shared selection on.
class BareCast final : public qvQIXCast {};

class qvQIXCastTest : public testing_support::EngineFixture {
protected:
    BoxCollider& MakeBox(const std::string& name, Vector3 center, Vector3 size, const std::string& tag = "Untagged",
                         int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(center);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // Fills in just the two fields the selection goes by and leaves the rest of the record at its
    // defaults.
    static RaycastHit HitOf(Collider& collider, float distance) {
        RaycastHit candidate;
        candidate.collider = Ref<Collider>(&collider);
        candidate.distance = distance;
        return candidate;
    }
};

// One row of the selection table. HitCount is how many buffer entries are treated as filled, an
// empty IgnoreTags picks the overload without tags, FilterD puts box D on the filter, and
// ExpectedCount is the number of accepted hits, not an index.
struct ClosestCase {
    const char* Name;
    int HitCount;
    std::vector<std::string> IgnoreTags;
    bool FilterD;
    int ExpectedCount;
    const char* ExpectedName;  // nullptr: nothing accepted
};

// The selection every cast ends with, on a buffer written by hand: drop by tag, by distance 0 or less and by
// filter, keep the strictly nearest, and report how many were accepted.
TEST_F(qvQIXCastTest, GetClosestHitDropsAndKeepsTheEarliestNearest) {
    // With no tag or filter, A (0.5), C (2), D (1) and E (1) pass, while B at 0 and F below 0 are
    // dropped, which makes 4 accepted with A the nearest.
    std::vector<RaycastHit> buffer{
        HitOf(MakeBox("A", Vector3::zero, Vector3::one, "Player"), 0.5f),
        HitOf(MakeBox("B", Vector3::zero, Vector3::one), 0.0f),  // a shape that started inside it
        HitOf(MakeBox("C", Vector3::zero, Vector3::one), 2.0f),
        HitOf(MakeBox("D", Vector3::zero, Vector3::one), 1.0f),
        HitOf(MakeBox("E", Vector3::zero, Vector3::one), 1.0f),  // as near as D, later in the buffer
        HitOf(MakeBox("F", Vector3::zero, Vector3::one), -0.2f),
    };
    // Traced: ignoring Player removes A and leaves C, D and E, where D wins the tie by coming
    // first; claiming D leaves C and E. With 3 entries, A and C pass and B does not. With 2, A
    // falls to its tag and B to its distance. A count of 40 is cut to the buffer's 6.
    const ClosestCase cases[] = {
        {"everything but the non-positive distances", 6, {}, false, 4, "A"},
        {"an ignored tag drops the nearest; the tie keeps the earlier", 6, {"Player"}, false, 3, "D"},
        {"the filter drops the earlier of the tie", 6, {"Player"}, true, 2, "E"},
        {"only the first hitCount entries count", 3, {}, false, 2, "A"},
        {"nothing left", 2, {"Player"}, false, 0, nullptr},
        {"a count beyond the buffer is cut to it", 40, {}, false, 4, "A"},
    };
    for (const ClosestCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ListFilter filter;
        if (c.FilterD) {
            filter.claimed.push_back(buffer[3].collider);
        }
        BareCast cast;
        RaycastHit closest = HitOf(*buffer[2].collider.Resolve(), 9.0f);  // stale on purpose: must be cleared
        const int count = c.IgnoreTags.empty() ? cast.GetClosestHit(c.HitCount, &filter, buffer, closest)
                                               : cast.GetClosestHit(c.HitCount, c.IgnoreTags, &filter, buffer, closest);
        EXPECT_EQ(count, c.ExpectedCount);
        if (c.ExpectedName == nullptr) {
            // With nothing accepted, the out parameter must come back empty, not with the stale C
            // at 9.
            EXPECT_FALSE(closest.collider.IsValid());
            EXPECT_EQ(closest.distance, 0.0f);
        } else {
            ASSERT_TRUE(closest.collider.IsValid());
            EXPECT_EQ(closest.collider->GetName(), c.ExpectedName);
        }
    }
}

TEST_F(qvQIXCastTest, GetOverlapsKeepsTheUnclaimedInOrderInAFreshList) {
    std::vector<Ref<Collider>> found{Ref<Collider>(&MakeBox("A", Vector3::zero, Vector3::one, "Player")),
                                     Ref<Collider>(&MakeBox("B", Vector3::zero, Vector3::one)),
                                     Ref<Collider>(&MakeBox("C", Vector3::zero, Vector3::one)),
                                     Ref<Collider>(&MakeBox("D", Vector3::zero, Vector3::one))};
    ListFilter filter;
    filter.claimed.push_back(found[2]);
    BareCast cast;
    // Starts with A in it, to show that the list is replaced and not appended to.
    std::vector<Ref<Collider>> resultList{found[0]};
    const std::vector<std::string> ignoreTags{"Player"};

    // A goes by its tag and C by the filter, so B and D stay, in their order.
    EXPECT_EQ(cast.GetOverlaps(4, ignoreTags, &filter, found, resultList), 2);
    EXPECT_EQ(resultList, (std::vector<Ref<Collider>>{found[1], found[3]}));

    // A null filter claims nothing, and a count of 2 ends the scan after B.
    EXPECT_EQ(cast.GetOverlaps(2, nullptr, found, resultList), 2);
    EXPECT_EQ(resultList, (std::vector<Ref<Collider>>{found[0], found[1]}));
}

// Reports a chosen hit instead of what the physics engine found, so the distance rule is checked on exact
// numbers rather than on a solver's contact tolerance.
template <typename Kind>
class InjectedHit final : public Kind {
public:
    RaycastHit injected;
    // Cast reaches the selection through this virtual call, so the returned 1 reads as one
    // accepted hit, and the arguments for count, filter and buffer are ignored. The drop rules are
    // bypassed as well.
    int GetClosestHit(int, IQIXColliderFilter*, std::span<const RaycastHit>, RaycastHit& closest) override {
        closest = injected;
        return 1;
    }
    int GetClosestHit(int, std::span<const std::string>, IQIXColliderFilter*, std::span<const RaycastHit>,
                      RaycastHit& closest) override {
        closest = injected;
        return 1;
    }
};

// One row of the distance table. HitDistance is the raw distance a selection would hand over, and
// Radius belongs to the round shapes; for ray and box it is added to the hit instead, so one
// Expected serves all four.
struct DistanceCase {
    const char* Name;
    float HitDistance;
    float Radius;
    float BackOff;
    float Expected;
};

TEST_F(qvQIXCastTest, DistanceIsHitPlusRadiusMinusBackOffRoundedHalfToEven) {
    Collider& wall = MakeBox("wall", Vector3(0.0f, 0.0f, 50.0f), Vector3::one);
    // Traced: 1.2 + 0.1 - 0.5 = 0.8, and 0.5 + 0.375 - 0.25 = 0.625, which rounds to 0.62. The
    // halves use 0.625 and 0.875 because binary floats hold them exactly; a value such as 0.615
    // would already lie to one side of the half.
    const DistanceCase cases[] = {
        {"back-off is taken off", 1.2f, 0.0f, 0.5f, 0.7f},
        {"a round shape adds its radius", 1.2f, 0.1f, 0.5f, 0.8f},
        {"a half rounds down to even", 0.625f, 0.0f, 0.0f, 0.62f},
        {"a half rounds up to even", 0.875f, 0.0f, 0.0f, 0.88f},
        {"radius and back-off meet on a half", 0.5f, 0.375f, 0.25f, 0.62f},
        {"more than two decimals", 3.14159f, 0.0f, 0.0f, 3.14f},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InjectedHit<qvQIXSphereCast> sphere;
        sphere.radius = c.Radius;
        sphere.backOff = c.BackOff;
        sphere.injected = HitOf(wall, c.HitDistance);
        sphere.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_TRUE(sphere.isDetected);
        EXPECT_FLOAT_EQ(sphere.distance, c.Expected);

        InjectedHit<qvQIXCapsuleCast> capsule;
        capsule.radius = c.Radius;
        capsule.backOff = c.BackOff;
        capsule.injected = HitOf(wall, c.HitDistance);
        capsule.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_FLOAT_EQ(capsule.distance, c.Expected);

        // Ray and box have no radius: only the back-off comes off.
        InjectedHit<qvQIXRayCast> ray;
        ray.backOff = c.BackOff;
        ray.injected = HitOf(wall, c.HitDistance + c.Radius);
        ray.Cast(Vector3::forward, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_FLOAT_EQ(ray.distance, c.Expected);

        InjectedHit<qvQIXBoxCast> box;
        box.backOff = c.BackOff;
        box.injected = HitOf(wall, c.HitDistance + c.Radius);
        box.Cast(Vector3::forward, Quaternion::identity, Vector3::one, kEveryLayer, kIgnoreTriggers, nullptr, kNoDebug);
        EXPECT_FLOAT_EQ(box.distance, c.Expected);
    }
}

Value Vector(float x, float y, float z) {
    return Value(Value::Array{Value(x), Value(y), Value(z)});
}

// Scene data sets the shape of a cast held in a component's field; results never come from data.
TEST_F(qvQIXCastTest, SceneDataSetsEachShapeAndLeavesTheRestAsItWas) {
    FieldContext ctx;
    Value sphereData = Value::MakeObject();
    sphereData.Set("radius", Value(0.3));
    sphereData.Set("backOff", Value(0.5));
    qvQIXSphereCast sphere;
    ASSERT_TRUE(FieldCodec<qvQIXSphereCast>::Read(sphereData, sphere, ctx)) << ctx.error;
    EXPECT_FLOAT_EQ(sphere.radius, 0.3f);
    EXPECT_FLOAT_EQ(sphere.backOff, 0.5f);
    EXPECT_EQ(sphere.maxDistance, 2.0f) << "left out, kept";
    EXPECT_TRUE(sphere.useCast);

    Value capsuleData = Value::MakeObject();
    capsuleData.Set("origin1", Vector(0.0f, -1.0f, 0.0f));
    capsuleData.Set("origin2", Vector(0.0f, 1.0f, 0.0f));
    capsuleData.Set("useCast", Value(false));
    qvQIXCapsuleCast capsule;
    ASSERT_TRUE(FieldCodec<qvQIXCapsuleCast>::Read(capsuleData, capsule, ctx)) << ctx.error;
    EXPECT_EQ(capsule.origin2, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(capsule.useCast);

    Value boxData = Value::MakeObject();
    boxData.Set("halfExtents", Vector(0.5f, 0.5f, 0.5f));
    qvQIXBoxCast box;
    ASSERT_TRUE(FieldCodec<qvQIXBoxCast>::Read(boxData, box, ctx)) << ctx.error;
    EXPECT_EQ(box.halfExtents, Vector3(0.5f, 0.5f, 0.5f));

    Value overlapData = Value::MakeObject();
    overlapData.Set("resultCount", Value(3));
    qvQIXOverlapSphere overlap;
    ASSERT_TRUE(FieldCodec<qvQIXOverlapSphere>::Read(overlapData, overlap, ctx)) << ctx.error;
    // The count is more than a stored number: reading it also sizes the result buffer.
    EXPECT_EQ(overlap.results.size(), 3u);

    // Each written form reads back the same.
    qvQIXRayCast ray(Vector3(1.0f, 2.0f, 3.0f), 7.0f, 0.25f);
    qvQIXRayCast rayBack;
    ASSERT_TRUE(FieldCodec<qvQIXRayCast>::Read(FieldCodec<qvQIXRayCast>::Write(ray, ctx), rayBack, ctx)) << ctx.error;
    EXPECT_EQ(rayBack.origin, ray.origin);
    EXPECT_EQ(rayBack.maxDistance, 7.0f);
    EXPECT_EQ(rayBack.backOff, 0.25f);
    // Equal output shows that the settings left out kept their defaults, a zero origin and a
    // radius of 0.1.
    EXPECT_EQ(FieldCodec<qvQIXOverlapSphere>::Write(overlap, ctx),
              FieldCodec<qvQIXOverlapSphere>::Write(qvQIXOverlapSphere(Vector3::zero, 0.1f, 3), ctx));

    Value unknown = Value::MakeObject();
    // A result name is not among the readable fields, so Read fails and names it in ctx.error
    // instead of skipping it.
    unknown.Set("isDetected", Value(true));
    EXPECT_FALSE(FieldCodec<qvQIXSphereCast>::Read(unknown, sphere, ctx));
    EXPECT_NE(ctx.error.find("unknown field 'isDetected'"), std::string::npos) << ctx.error;
}

}  // namespace
