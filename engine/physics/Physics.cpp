/*
 * Answers ray, sweep and overlap queries against the world that PhysicsWorld::Get returns, and
 * passes physics settings through to it. A query checks its input, brings the world up to date and
 * builds its filter in BeginQuery, gathers candidate slots from the broadphase, filters them and
 * then tests the exact shapes. The public functions differ mainly in the shape they build and in
 * how they hand over results. Candidate and hit lists are scratch vectors borrowed from the world,
 * so a second query begun while one is walking its candidates would overwrite them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ConvexQueries.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far past the world's bounds an unlimited query still looks, in meters (so it ends outside everything).
constexpr float kBoundsMargin = 1.0f;

// Settles the three-way choice once per query, so the filter only has to look at a plain bool for
// each collider.
bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::Collide: return true;
        default: return world.GetQueriesHitTriggers();
    }
}

// Decides from a collider's cached entry alone whether a query may see it, before the costlier
// shape test runs.
struct QueryFilter {
    int layerMask = Physics::DefaultRaycastLayers;
    bool triggers = true;

    // The layer has to be 0..31 for the shift to be defined. With the default mask, bit 2 is
    // clear, so a collider on layer 2 is turned away while one on layer 0 passes.
    [[nodiscard]] bool Accepts(const ColliderEntry& entry) const {
        if (entry.collider == nullptr || !entry.inBullet) {
            return false;
        }
        // The cached layer: the world brings it up to date before every query.
        if ((static_cast<unsigned>(layerMask) & (1u << entry.layer)) == 0) {
            return false;
        }
        return triggers || !entry.isTrigger;
    }
};

// A query's world, brought up to date, with its filter.
struct QueryContext {
    // Held by reference: the context borrows the world for the length of one query and owns
    // nothing.
    PhysicsWorld& world;
    QueryFilter filter;
};

// The world is prepared before its entries are read, because the filter relies on the cached layer
// and trigger flag and the shape tests rely on current poses. Callers check their input first, so
// a bad query does not cost a sync.
QueryContext BeginQuery(int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PrepareForQuery();
    return QueryContext{world, QueryFilter{layerMask, HitsTriggers(world, triggers)}};
}

// Where a ray leaves the world's bounds (grown by `extents`), so an endless query can hand the broadphase a
// finite segment; 0 when it never enters them.
float ReachWithinWorld(const PhysicsWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
                       Vector3 extents) {
    // Clips the ray against the box one axis at a time, keeping the latest entry and the earliest
    // exit. With grown bounds of -11..11 on x and an unlimited ray along +x, an origin at x = 0
    // gives 11, and one at x = -20 enters at 9 and gives 31. The direction must be unit length for
    // these numbers to be meters.
    Bounds bounds = world.GetWorldBounds();
    bounds.extents += extents + Vector3::one * kBoundsMargin;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis];
        float d = direction[axis];
        float low = bounds.min()[axis];
        float high = bounds.max()[axis];
        // The ray runs almost parallel to this pair of planes, so dividing would give huge or
        // undefined values. It either stays between them, and the axis sets no limit, or stays
        // outside and can never enter the box.
        if (std::fabs(d) < 1e-12f) {
            if (o < low || o > high) {
                return 0.0f;
            }
            continue;
        }
        float t1 = (low - o) / d;
        float t2 = (high - o) / d;
        // A negative direction meets the high plane first, so the two distances are put back in
        // order.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // Since enter starts at 0, a box wholly behind the origin gives a negative exit that is
        // less than enter, and the result is 0. Since exit starts at maxDistance, a limited query
        // is never made longer.
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }
    return enter <= exit ? exit : 0.0f;
}

// Refuses directions shorter than about 1e-10, whose normalization would be meaningless, as well
// as infinite and NaN ones. `unit` is written only on success. The later steps need unit length so
// that distances along the ray are in meters.
bool ValidDirection(Vector3 direction, Vector3& unit) {
    if (!IsFinite(direction) || direction.sqrMagnitude() < 1e-20f) {
        return false;
    }
    unit = direction / direction.magnitude();
    return true;
}

// Zero and infinity both pass. Infinity becomes a finite segment later, in ReachWithinWorld.
bool ValidReach(float maxDistance) {
    return maxDistance >= 0.0f;  // false for NaN as well
}

// Must run while the slot is still valid, that is, within the query that found it. The result
// holds references to objects instead of the slot number, so it can outlive the query.
RaycastHit MakeHit(const PhysicsWorld& world, int slot, const ShapeHit& found) {
    const ColliderEntry& entry = world.GetColliderEntry(slot);
    Rigidbody* body = world.GetColliderBody(slot);
    RaycastHit hit;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = Ref<Collider>(entry.collider);
    hit.rigidbody = Ref<Rigidbody>(body);
    // A collider attached to a body reports the body's transform, which may belong to a parent
    // object; only a collider without a body reports its own.
    hit.transform = Ref<Transform>(body != nullptr ? &body->GetTransform() : &entry.collider->GetTransform());
    return hit;
}

// The stable sort leaves hits at equal distance in the order they were gathered, which matters for
// sweeps that start inside several colliders, all at distance 0.
void SortNearestFirst(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// The hits arrive sorted, so cutting the list keeps the nearest: 5 hits with room for 3 writes the
// first 3 and returns 3. Buffer elements past the returned count are left as they were.
int CopyHits(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    std::size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

// ---- Rays ----

std::optional<ShapeHit> RayAgainst(const PhysicsWorld& world, int slot, Vector3 origin, Vector3 direction,
                                   float maxDistance) {
    // Triangle meshes are tested by the world itself; the other kinds are tested as a WorldShape
    // built for the slot.
    if (world.GetColliderEntry(slot).isMesh) {
        return world.RaycastMesh(slot, origin, direction, maxDistance);
    }
    return world.GetColliderWorldShape(slot).Raycast(origin, direction, maxDistance);
}

// Fills and returns the world's own candidate list, so it must be used up before the next gather.
// These are only broadphase candidates, which still need the filter and the exact test.
std::vector<int>& GatherRay(QueryContext& query, Vector3 origin, Vector3 direction, float maxDistance) {
    std::vector<int>& candidates = query.world.GetCandidateScratch();
    candidates.clear();
    float reach = ReachWithinWorld(query.world, origin, direction, maxDistance, Vector3::zero);
    // A reach of 0 means that the ray misses the world's bounds or has no length, and the list
    // stays empty.
    if (reach > 0.0f) {
        query.world.GatherAlongSegment(origin, origin + direction * reach, Vector3::zero, candidates);
    }
    return candidates;
}

std::optional<RaycastHit> RaycastClosest(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                         QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!IsFinite(origin) || !ValidDirection(direction, unit) || !ValidReach(maxDistance)) {
        return std::nullopt;
    }
    QueryContext query = BeginQuery(layerMask, triggers);
    std::optional<ShapeHit> best;
    int bestSlot = -1;
    for (int slot : GatherRay(query, origin, unit, maxDistance)) {
        if (!query.filter.Accepts(query.world.GetColliderEntry(slot))) {
            continue;
        }
        // Each hit shortens the ray for the candidates after it: once something is found at 5 m,
        // later colliders are tested only up to 5 m. The candidates come in no assumed order, so
        // the loop cannot stop at the first hit.
        float reach = best ? best->distance : maxDistance;
        std::optional<ShapeHit> hit = RayAgainst(query.world, slot, origin, unit, reach);
        // The strict comparison keeps the collider found first when two are equally far away.
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
            bestSlot = slot;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return MakeHit(query.world, bestSlot, *best);
}

// The returned reference is to the world's hit list, which the next query of this kind clears.
// Public callers copy from it before returning.
std::vector<RaycastHit>& RaycastEvery(const Ray& ray, float maxDistance, int layerMask,
                                      QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<RaycastHit>& hits = world.GetHitScratch();
    // Cleared before the input check, so that a refused query returns an empty list and not the
    // hits of the query before it.
    hits.clear();
    Vector3 unit;
    if (!IsFinite(ray.origin) || !ValidDirection(ray.direction, unit) || !ValidReach(maxDistance)) {
        return hits;
    }
    QueryContext query = BeginQuery(layerMask, triggers);
    for (int slot : GatherRay(query, ray.origin, unit, maxDistance)) {
        if (!query.filter.Accepts(query.world.GetColliderEntry(slot))) {
            continue;
        }
        // Every candidate gets the full distance here, because a hit does not hide the colliders
        // behind it.
        if (std::optional<ShapeHit> hit = RayAgainst(query.world, slot, ray.origin, unit, maxDistance)) {
            hits.push_back(MakeHit(query.world, slot, *hit));
        }
    }
    SortNearestFirst(hits);
    return hits;
}

// ---- Swept shapes ----

bool Overlapping(const PhysicsWorld& world, int slot, const WorldShape& query) {
    // Picks the cheapest test that fits the pair: the world's own for meshes, a sphere test if
    // either side is a sphere, and the general convex test for the rest.
    if (world.GetColliderEntry(slot).isMesh) {
        return world.MeshOverlaps(slot, query);
    }
    WorldShape target = world.GetColliderWorldShape(slot);
    if (query.kind == ShapeKind::Sphere) {
        return target.OverlapsSphere(query.center, query.radius);
    }
    // Overlap is symmetric, so the roles can be swapped to make use of the sphere test.
    if (target.kind == ShapeKind::Sphere) {
        return query.OverlapsSphere(target.center, target.radius);
    }
    return ConvexQueries::Overlap(query, target);
}

// Follows the same choice of tests as Overlapping. It expects shapes that do not touch yet, which
// SweepCandidates makes sure of by testing for overlap first.
std::optional<ShapeHit> SweepAgainst(const PhysicsWorld& world, int slot, const WorldShape& cast, Vector3 direction,
                                     float maxDistance) {
    if (world.GetColliderEntry(slot).isMesh) {
        return world.SweepMesh(slot, cast, direction, maxDistance);
    }
    WorldShape target = world.GetColliderWorldShape(slot);
    if (cast.kind == ShapeKind::Sphere) {
        return target.SphereCast(cast.center, cast.radius, direction, maxDistance);
    }
    if (target.kind == ShapeKind::Sphere) {
        // The same contact seen from the sphere moving the other way against the cast shape standing still.
        std::optional<ShapeHit> mirrored = cast.SphereCast(target.center, target.radius, -direction, maxDistance);
        if (!mirrored) {
            return std::nullopt;
        }
        // The mirrored contact lies on the cast shape at its start, so it is moved forward by the
        // travelled distance, and the normal is turned round because the two surfaces changed
        // roles. A box with half extent 1 at x = 0 cast along +x at a sphere of radius 1 at x = 10
        // meets it after 8 m; the mirrored point x = 1 becomes x = 9, on the sphere.
        return ShapeHit{mirrored->distance, mirrored->point + direction * mirrored->distance, -mirrored->normal};
    }
    return ConvexQueries::Sweep(cast, direction, maxDistance, target);
}

// What to do with colliders the shape already overlaps at its start: the single-hit sweeps skip
// them, and the sweeps that list every hit report them.
enum class StartOverlaps { Skip, Report };

// Sweeps `cast` along the unit `direction`; every accepted hit goes to `visit` (index of collider, hit).
template <typename Visit>
void SweepCandidates(QueryContext& query, const WorldShape& cast, Vector3 direction, float maxDistance,
                     StartOverlaps startOverlaps, Visit visit) {
    // The broadphase sweeps a box of this half size, not the exact shape, so a turned box or a
    // slanted capsule can gather colliders it never touches.
    Vector3 extents = cast.GetBounds().extents;
    std::vector<int>& candidates = query.world.GetCandidateScratch();
    candidates.clear();
    float reach = ReachWithinWorld(query.world, cast.center, direction, maxDistance, extents);
    // Unlike GatherRay, this gathers even when the reach is 0. The segment then shrinks to the
    // starting place, where overlaps still have to be found, so a sweep with maxDistance 0 can
    // report them.
    query.world.GatherAlongSegment(cast.center, cast.center + direction * reach, extents, candidates);
    for (int slot : candidates) {
        if (!query.filter.Accepts(query.world.GetColliderEntry(slot))) {
            continue;
        }
        if (Overlapping(query.world, slot, cast)) {
            if (startOverlaps == StartOverlaps::Report) {
                // No contact point is worked out for a starting overlap: the point is the zero
                // vector and the normal simply faces against the motion. Callers can recognize
                // such a hit by its distance of 0.
                visit(slot, ShapeHit{0.0f, Vector3::zero, -direction});
            }
            // An overlapping collider is not swept in either mode, so it cannot turn up a second
            // time with another distance.
            continue;
        }
        if (std::optional<ShapeHit> hit = SweepAgainst(query.world, slot, cast, direction, maxDistance)) {
            visit(slot, *hit);
        }
    }
}

// Only the centre, direction and distance are checked here; the caller must have checked the
// radius, extents or rotation before building the shape.
std::optional<RaycastHit> SweepClosest(const WorldShape& cast, Vector3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!IsFinite(cast.center) || !ValidDirection(direction, unit) || !ValidReach(maxDistance)) {
        return std::nullopt;
    }
    QueryContext query = BeginQuery(layerMask, triggers);
    std::optional<ShapeHit> best;
    int bestSlot = -1;
    SweepCandidates(query, cast, unit, maxDistance, StartOverlaps::Skip, [&](int slot, const ShapeHit& hit) {
        // Unlike RaycastClosest, each candidate is swept over the full distance, and this
        // comparison alone keeps the nearest.
        if (!best || hit.distance < best->distance) {
            best = hit;
            bestSlot = slot;
        }
    });
    if (!best) {
        return std::nullopt;
    }
    return MakeHit(query.world, bestSlot, *best);
}

// Shares the world's hit list with RaycastEvery, so the result of either is lost when the other
// runs.
std::vector<RaycastHit>& SweepEvery(const WorldShape& cast, Vector3 direction, float maxDistance, int layerMask,
                                    QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<RaycastHit>& hits = world.GetHitScratch();
    hits.clear();
    Vector3 unit;
    if (!IsFinite(cast.center) || !ValidDirection(direction, unit) || !ValidReach(maxDistance)) {
        return hits;
    }
    QueryContext query = BeginQuery(layerMask, triggers);
    // Starting overlaps are included at distance 0, so the sort below puts them ahead of the
    // colliders met on the way.
    SweepCandidates(query, cast, unit, maxDistance, StartOverlaps::Report,
                    [&](int slot, const ShapeHit& hit) { hits.push_back(MakeHit(query.world, slot, hit)); });
    SortNearestFirst(hits);
    return hits;
}

// ---- Overlaps ----

enum class OverlapStop { AtFirst, Never };

// `visit` returns whether it wants more colliders. Its answer counts only with
// OverlapStop::AtFirst, where false ends the walk; with Never the whole candidate list is visited.
template <typename Visit>
void OverlapCandidates(const WorldShape& shape, int layerMask, QueryTriggerInteraction triggers, OverlapStop stop,
                       Visit visit) {
    // A bad centre ends the query before `visit` is called, so callers keep their starting answer:
    // an empty list, 0 or false.
    if (!IsFinite(shape.center)) {
        return;
    }
    QueryContext query = BeginQuery(layerMask, triggers);
    std::vector<int>& candidates = query.world.GetCandidateScratch();
    candidates.clear();
    query.world.GatherInBounds(shape.GetBounds(), candidates);
    for (int slot : candidates) {
        const ColliderEntry& entry = query.world.GetColliderEntry(slot);
        // The cheap filter comes first, so the exact shape test is skipped for colliders on
        // unwanted layers.
        if (!query.filter.Accepts(entry) || !Overlapping(query.world, slot, shape)) {
            continue;
        }
        if (!visit(entry) && stop == OverlapStop::AtFirst) {
            return;
        }
    }
}

std::vector<Ref<Collider>> OverlapList(const WorldShape& shape, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> found;
    OverlapCandidates(shape, layerMask, triggers, OverlapStop::Never, [&found](const ColliderEntry& entry) {
        found.emplace_back(entry.collider);
        return true;
    });
    return found;
}

// The walk ends at the first match that no longer fits: with room for 2 and 5 matches, the third
// one stops it and the result is 2. Which colliders are kept depends on gathering order, not on
// distance.
int OverlapInto(const WorldShape& shape, std::span<Ref<Collider>> results, int layerMask,
                QueryTriggerInteraction triggers) {
    std::size_t count = 0;
    OverlapCandidates(shape, layerMask, triggers, OverlapStop::AtFirst, [&](const ColliderEntry& entry) {
        if (count >= results.size()) {
            return false;
        }
        results[count++] = Ref<Collider>(entry.collider);
        return true;
    });
    return static_cast<int>(count);
}

bool OverlapAny(const WorldShape& shape, int layerMask, QueryTriggerInteraction triggers) {
    bool any = false;
    OverlapCandidates(shape, layerMask, triggers, OverlapStop::AtFirst, [&any](const ColliderEntry&) {
        // One match settles the answer, so returning false here stops the walk.
        any = true;
        return false;
    });
    return any;
}

// NaN fails the first comparison and infinity the second test. A radius of 0 is accepted.
bool ValidRadius(float radius) {
    return radius >= 0.0f && std::isfinite(radius);
}

// Flat boxes with a zero extent are accepted; a negative, infinite or NaN component is not.
bool ValidExtents(Vector3 halfExtents) {
    return IsFinite(halfExtents) && halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f;
}

}  // namespace

// ---- Settings ----

Vector3 Physics::GetGravity() {
    // The settings live in the world, not in this class, so each of these functions looks the
    // world up again.
    return PhysicsWorld::Get().GetGravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

int Physics::GetDefaultSolverIterations() {
    return PhysicsWorld::Get().GetSolverIterations();
}

void Physics::SetDefaultSolverIterations(int iterations) {
    PhysicsWorld::Get().SetSolverIterations(iterations);
}

bool Physics::GetQueriesHitTriggers() {
    return PhysicsWorld::Get().GetQueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) {
    PhysicsWorld::Get().SetQueriesHitTriggers(hitTriggers);
}

bool Physics::GetAutoSyncTransforms() {
    return PhysicsWorld::Get().GetAutoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool autoSync) {
    PhysicsWorld::Get().SetAutoSyncTransforms(autoSync);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

// Ignored layers and ignored collider pairs play no part in QueryFilter, so queries still find
// those colliders; only the layer mask hides them.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(collider1, collider2, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    return PhysicsWorld::Get().GetIgnoreCollision(collider1, collider2);
}

// ---- Rays ----

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return RaycastClosest(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return RaycastClosest(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Returning by value copies the world's hit list, so the caller's vector is not disturbed by
    // later queries.
    return RaycastEvery(ray, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    // All hits are collected and sorted in the world's list before the copy, so a small buffer
    // gets the nearest ones, not the first ones found.
    return CopyHits(RaycastEvery(ray, maxDistance, layerMask, triggers), results);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // The difference is normalized further on, so the length has to be passed separately: from (0,
    // 0, 0) to (0, 0, 5) the ray runs along (0, 0, 1) for at most 5 m. Equal end points give a
    // zero direction and therefore no hit.
    return RaycastClosest(start, end - start, Vector3::Distance(start, end), layerMask, triggers);
}

// ---- Swept shapes ----

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers) {
    // Checked here because SweepClosest looks at the centre, direction and distance but not at the
    // size of the shape.
    if (!ValidRadius(radius)) {
        return std::nullopt;
    }
    return SweepClosest(WorldShape::MakeSphere(origin, radius), direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius)) {
        return {};
    }
    return SweepEvery(WorldShape::MakeSphere(origin, radius), direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius)) {
        // The caller's buffer is left untouched, the same as when nothing is hit.
        return 0;
    }
    return CopyHits(SweepEvery(WorldShape::MakeSphere(origin, radius), direction, maxDistance, layerMask, triggers),
                    results);
}

std::optional<RaycastHit> Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                           Quaternion orientation, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!ValidExtents(halfExtents) || !IsFinite(orientation)) {
        return std::nullopt;
    }
    // The rotation is normalized before the box is built, so a quaternion that has drifted from
    // unit length does not distort it.
    return SweepClosest(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), direction, maxDistance,
                        layerMask, triggers);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    if (!ValidExtents(halfExtents) || !IsFinite(orientation)) {
        // Refused input looks the same to the caller as a sweep that hit nothing.
        return {};
    }
    return SweepEvery(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), direction, maxDistance,
                      layerMask, triggers);
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    if (!ValidExtents(halfExtents) || !IsFinite(orientation)) {
        return 0;
    }
    return CopyHits(SweepEvery(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), direction,
                               maxDistance, layerMask, triggers),
                    results);
}

std::optional<RaycastHit> Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Both end points are checked before the capsule is built from them, so a bad one is caught at
    // its source.
    if (!ValidRadius(radius) || !IsFinite(point1) || !IsFinite(point2)) {
        return std::nullopt;
    }
    return SweepClosest(WorldShape::MakeCapsule(point1, point2, radius), direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius) || !IsFinite(point1) || !IsFinite(point2)) {
        return {};
    }
    return SweepEvery(WorldShape::MakeCapsule(point1, point2, radius), direction, maxDistance, layerMask, triggers);
}

int Physics::CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius) || !IsFinite(point1) || !IsFinite(point2)) {
        return 0;
    }
    return CopyHits(
        SweepEvery(WorldShape::MakeCapsule(point1, point2, radius), direction, maxDistance, layerMask, triggers),
        results);
}

// ---- Overlaps ----

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius)) {
        return {};
    }
    return OverlapList(WorldShape::MakeSphere(position, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius)) {
        return 0;
    }
    // Writes straight into the caller's buffer through OverlapInto, without using the world's hit
    // list.
    return OverlapInto(WorldShape::MakeSphere(position, radius), results, layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidExtents(halfExtents) || !IsFinite(orientation)) {
        return {};
    }
    return OverlapList(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidExtents(halfExtents) || !IsFinite(orientation)) {
        return 0;
    }
    return OverlapInto(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), results, layerMask,
                       triggers);
}

std::vector<Ref<Collider>> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius) || !IsFinite(point0) || !IsFinite(point1)) {
        return {};
    }
    return OverlapList(WorldShape::MakeCapsule(point0, point1, radius), layerMask, triggers);
}

int Physics::OverlapCapsuleNonAlloc(Vector3 point0, Vector3 point1, float radius, std::span<Ref<Collider>> results,
                                    int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRadius(radius) || !IsFinite(point0) || !IsFinite(point1)) {
        return 0;
    }
    return OverlapInto(WorldShape::MakeCapsule(point0, point1, radius), results, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // The short circuit answers false for a bad radius without touching the world. The same holds
    // for the box and capsule checks below, so false can also mean refused input.
    return ValidRadius(radius) && OverlapAny(WorldShape::MakeSphere(position, radius), layerMask, triggers);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    return ValidExtents(halfExtents) && IsFinite(orientation) &&
           OverlapAny(WorldShape::MakeBox(center, orientation.normalized(), halfExtents), layerMask, triggers);
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return ValidRadius(radius) && IsFinite(start) && IsFinite(end) &&
           OverlapAny(WorldShape::MakeCapsule(start, end, radius), layerMask, triggers);
}

}  // namespace engine
