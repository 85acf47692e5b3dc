// What Physics' queries ask of the world: Bullet brought up to date, candidates gathered from the broadphase,
// and exact ray, sweep and overlap tests against triangle meshes.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Bounds.h"
#include "engine/physics/detail/ConvexQueries.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <optional>

namespace engine {

// Later steps rely on earlier ones: FlushStructure first gives queued colliders and bodies their
// Bullet objects, and only then are poses and boxes brought up to date. With autoSyncTransforms_
// off, SyncPoses is skipped, so this method does not itself carry over transform changes made
// since the last sync.
void PhysicsWorld::PrepareForQuery() {
    Impl& impl = *impl_;
    impl.FlushStructure();
    if (autoSyncTransforms_) {
        impl.SyncPoses();
    }
    impl.RefreshLayers();
    if (impl.aabbsStale) {
        // Bullet refreshes the boxes of moving bodies at the start of a step; after the step they lag a step
        // behind, so the first query after a step brings them up to date.
        impl.world.updateAabbs();
        impl.aabbsStale = false;
    }
}

namespace {

// The colliders a broadphase entry stands for: a standalone collider, or every solid of a body's compound.
void AppendColliders(PhysicsWorld::Impl& impl, const btCollisionObject& object, std::vector<int>& slots) {
    // AddStandaloneObject and AddRigidToWorld both store the owning Impl as the user pointer, so
    // any other object is skipped before its indices are read as slots.
    if (object.getUserPointer() != &impl) {
        return;
    }
    // This test has to come first: a trigger or mesh that belongs to a body carries its own slot
    // here and the body's slot in the second index. Reading the body first would add that body's
    // solids in place of the one collider met.
    if (object.getUserIndex() >= 0) {
        slots.push_back(object.getUserIndex());
        return;
    }
    // A rigid body's object has user index -1 and its body slot in the second index.
    int body = object.getUserIndex2();
    if (body < 0) {
        return;
    }
    const std::vector<int>& solids = impl.bodies[static_cast<std::size_t>(body)].solids;
    slots.insert(slots.end(), solids.begin(), solids.end());
}

// The broadphase compares boxes only, so what lands in `slots` are candidates that still need an
// exact test. Results are appended; the list is never cleared here.
struct GatherRay final : btBroadphaseRayCallback {
    GatherRay(PhysicsWorld::Impl& world, std::vector<int>& out) : impl(world), slots(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        AppendColliders(impl, *static_cast<const btCollisionObject*>(proxy->m_clientObject), slots);
        return true;
    }
    PhysicsWorld::Impl& impl;
    std::vector<int>& slots;
};

struct GatherBox final : btBroadphaseAabbCallback {
    GatherBox(PhysicsWorld::Impl& world, std::vector<int>& out) : impl(world), slots(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        AppendColliders(impl, *static_cast<const btCollisionObject*>(proxy->m_clientObject), slots);
        return true;
    }
    PhysicsWorld::Impl& impl;
    std::vector<int>& slots;
};

}  // namespace

// Gathers colliders whose boxes may be met by a box of half size sweepHalfExtents moving from
// `from` to `to`; zero extents make it a plain ray. Slots are added to whatever the caller's list
// already holds.
void PhysicsWorld::GatherAlongSegment(Vector3 from, Vector3 to, Vector3 sweepHalfExtents, std::vector<int>& slots) {
    GatherRay gather(*impl_, slots);
    btVector3 start = ToBullet(from);
    btVector3 end = ToBullet(to);
    btVector3 direction = end - start;
    float length = direction.length();
    // A segment of no length has no direction to divide by, so it becomes a box query around the
    // start. Bounds takes a full size, hence the doubling.
    if (length <= 0.0f) {
        GatherInBounds(Bounds(from, sweepHalfExtents * 2.0f), slots);
        return;
    }
    direction /= length;
    // Bullet's box test is strict at the far end; reach a little past it so a collider exactly at the end of the
    // segment is still a candidate (the exact tests after this keep the true limit).
    end += direction * kContactOffset;
    length += kContactOffset;
    for (int i = 0; i < 3; ++i) {
        // The slab test multiplies by the inverse direction, so an axis with no movement gets a
        // huge value instead of a division by zero. Direction (0, -1, 0) gives inverses
        // (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and signs 0, 1, 0.
        gather.m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
        gather.m_signs[i] = gather.m_rayDirectionInverse[i] < 0.0f;
    }
    // The direction is of unit length, so this limit is a distance in world units and must include
    // the extension added above.
    gather.m_lambda_max = length;
    // The last two arguments grow each box by the sweep's half extents, which turns a moving box
    // against a box into a ray against a larger box.
    impl_->broadphase.rayTest(start, end, gather, -ToBullet(sweepHalfExtents), ToBullet(sweepHalfExtents));
}

void PhysicsWorld::GatherInBounds(const Bounds& bounds, std::vector<int>& slots) {
    GatherBox gather(*impl_, slots);
    impl_->broadphase.aabbTest(ToBullet(bounds.min()), ToBullet(bounds.max()), gather);
}

// Reads the broadphase as it stands: nothing is flushed or synced here, so changes still queued
// are not reflected.
Bounds PhysicsWorld::GetWorldBounds() const {
    btVector3 low;
    btVector3 high;
    impl_->broadphase.getBroadphaseAabb(low, high);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(low), FromBullet(high));
    return bounds;
}

// A collider with a body keeps its shape relative to that body, and one without keeps it in world
// space. With the body at (5, 0, 0), unrotated, a shape centred at (1, 0, 0) comes out at (6, 0,
// 0). The pose used is the one stored in the body's entry, not a fresh read of its Transform.
WorldShape PhysicsWorld::GetColliderWorldShape(int slot) const {
    const ColliderEntry& entry = colliders_[static_cast<std::size_t>(slot)];
    if (entry.body < 0) {
        return entry.shape;
    }
    const BodyEntry& body = impl_->bodies[static_cast<std::size_t>(entry.body)];
    return entry.shape.Placed(body.position, body.rotation);
}

// Null means the collider belongs to no body, which is the case for static scene geometry.
Rigidbody* PhysicsWorld::GetColliderBody(int slot) const {
    int body = colliders_[static_cast<std::size_t>(slot)].body;
    return body >= 0 ? impl_->bodies[static_cast<std::size_t>(body)].body : nullptr;
}

namespace {

// Triangles of a mesh met by a ray, in the mesh's own (scaled) frame.
struct MeshRay final : btTriangleCallback {
    MeshRay(Vector3 rayOrigin, Vector3 rayDirection, float reach)
        : origin(rayOrigin), direction(rayDirection), maxDistance(reach) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        // Each hit becomes the limit for the triangles after it, so `best` ends as the nearest one
        // in whatever order the BVH visits them. With a limit of 10 and a hit at 6, a triangle at
        // 8 is then out of reach.
        float reach = best ? best->distance : maxDistance;
        if (auto hit = WorldShape::RaycastTriangle(origin, direction, reach, FromBullet(triangle[0]),
                                                   FromBullet(triangle[1]), FromBullet(triangle[2]))) {
            best = hit;
        }
    }
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    std::optional<ShapeHit> best;
};

// Works as MeshRay does, with a convex shape in place of the ray. The shape and direction must
// already be in the mesh's frame, since the triangles arrive in it.
struct MeshSweep final : btTriangleCallback {
    MeshSweep(const WorldShape& castShape, Vector3 sweepDirection, float reach)
        : cast(castShape), direction(sweepDirection), maxDistance(reach) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        float reach = best ? best->distance : maxDistance;
        if (auto hit = ConvexQueries::SweepTriangle(cast, direction, reach, FromBullet(triangle[0]),
                                                    FromBullet(triangle[1]), FromBullet(triangle[2]))) {
            best = hit;
        }
    }
    WorldShape cast;
    Vector3 direction;
    float maxDistance;
    std::optional<ShapeHit> best;
};

struct MeshOverlap final : btTriangleCallback {
    explicit MeshOverlap(const WorldShape& queryShape) : shape(queryShape) {}
    void processTriangle(btVector3* triangle, int /*partId*/, int /*triangleIndex*/) override {
        // The callback has no way to end Bullet's walk, so once one triangle overlaps the
        // remaining ones return at once. This also keeps a later miss from overwriting the result.
        if (found) {
            return;
        }
        Vector3 a = FromBullet(triangle[0]);
        Vector3 b = FromBullet(triangle[1]);
        Vector3 c = FromBullet(triangle[2]);
        if (shape.kind == ShapeKind::Sphere) {
            // Squared lengths avoid a square root, and touching counts as overlap: radius 2 with
            // the closest point exactly 2 away compares 4 with 4 and passes.
            found = (WorldShape::ClosestPointOnTriangle(shape.center, a, b, c) - shape.center).sqrMagnitude() <=
                    shape.radius * shape.radius;
        } else {
            found = ConvexQueries::OverlapsTriangle(shape, a, b, c);
        }
    }
    WorldShape shape;
    bool found = false;
};

// How far a query from `origin` (in the mesh's frame) can travel before it has passed the whole mesh: the BVH
// walks want finite segments, and queries may be unlimited.
float ReachAcrossMesh(const btBvhTriangleMeshShape& mesh, Vector3 origin, float padding, float maxDistance) {
    btVector3 low;
    btVector3 high;
    mesh.getAabb(btTransform::getIdentity(), low, high);
    Vector3 center = FromBullet((low + high) * 0.5f);
    float reach =
        Vector3::Distance(origin, center) + FromBullet(high - low).magnitude() * 0.5f + padding + kContactOffset;
    return std::min(maxDistance, reach);
}

// Returns null for any collider that is not a triangle mesh, and also for a mesh collider without
// triangles, because BuildColliderShape gives that one an empty shape. The callers below treat
// null as a miss.
const btBvhTriangleMeshShape* MeshShapeOf(const PhysicsWorld::Impl& impl, int slot) {
    const btCollisionShape* shape = impl.colliderBullets[static_cast<std::size_t>(slot)].shape.get();
    if (shape == nullptr || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        return nullptr;
    }
    return static_cast<const btBvhTriangleMeshShape*>(shape);
}

}  // namespace

std::optional<ShapeHit> PhysicsWorld::RaycastMesh(int slot, Vector3 origin, Vector3 direction,
                                                  float maxDistance) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return std::nullopt;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    Quaternion inverse = Quaternion::Inverse(pose.rotation);
    // Only position and rotation are undone. The scale is already in the triangle vertices, so
    // lengths are the same in both frames and the hit distance needs no conversion on the way
    // back.
    Vector3 localOrigin = inverse * (origin - pose.center);
    Vector3 localDirection = inverse * direction;
    float reach = ReachAcrossMesh(*mesh, localOrigin, 0.0f, maxDistance);
    // The exact test gets the caller's own limit; `reach` only bounds the segment for the BVH
    // walk. That segment ends at direction * reach, so the direction is expected to be of unit
    // length.
    MeshRay ray(localOrigin, localDirection, maxDistance);
    const_cast<btBvhTriangleMeshShape*>(mesh)->performRaycast(&ray, ToBullet(localOrigin),
                                                              ToBullet(localOrigin + localDirection * reach));
    if (!ray.best) {
        return std::nullopt;
    }
    ShapeHit hit = *ray.best;
    hit.point = pose.center + pose.rotation * hit.point;
    // A normal is a direction, so it is rotated without adding the mesh's position.
    hit.normal = pose.rotation * hit.normal;
    return hit;
}

std::optional<ShapeHit> PhysicsWorld::SweepMesh(int slot, const WorldShape& cast, Vector3 direction,
                                                float maxDistance) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return std::nullopt;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    // The cast shape is moved into the mesh's frame, so the triangles can be tested as stored
    // instead of transforming each one to world space.
    WorldShape local = RelativeTo(cast, pose.center, pose.rotation);
    Vector3 localDirection = Quaternion::Inverse(pose.rotation) * direction;
    Bounds extents = local.GetBounds();
    Vector3 half = extents.extents;
    // The BVH walk sweeps the shape's box from its centre. Padding by the length of the half
    // extents lets the trailing end of the shape clear the mesh too, not just its centre.
    float reach = ReachAcrossMesh(*mesh, extents.center, half.magnitude(), maxDistance);
    MeshSweep sweep(local, localDirection, maxDistance);
    const_cast<btBvhTriangleMeshShape*>(mesh)->performConvexcast(&sweep, ToBullet(extents.center),
                                                                 ToBullet(extents.center + localDirection * reach),
                                                                 -ToBullet(half), ToBullet(half));
    if (!sweep.best) {
        return std::nullopt;
    }
    ShapeHit hit = *sweep.best;
    hit.point = pose.center + pose.rotation * hit.point;
    hit.normal = pose.rotation * hit.normal;
    return hit;
}

bool PhysicsWorld::MeshOverlaps(int slot, const WorldShape& shape) const {
    const btBvhTriangleMeshShape* mesh = MeshShapeOf(*impl_, slot);
    if (mesh == nullptr) {
        return false;
    }
    WorldShape pose = GetColliderWorldShape(slot);
    WorldShape local = RelativeTo(shape, pose.center, pose.rotation);
    Bounds bounds = local.GetBounds();
    MeshOverlap overlap(local);
    // The box of the shape, taken in the mesh's frame, picks the triangles to visit; MeshOverlap
    // then decides on the shape itself.
    mesh->processAllTriangles(&overlap, ToBullet(bounds.min()), ToBullet(bounds.max()));
    return overlap.found;
}

}  // namespace engine
