#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class ContactDispatcher;
class Rigidbody;
class SpringJoint;
class WheelCollider;
class ConstraintJoint;
struct RaycastHit;

// What changed on a body, so the world redoes only that part at the next step or query.
enum class BodyChange : unsigned {
    Shape = 1,  // colliders came, went or changed
    Mass = 2,   // mass or centre of mass
    Kinematic = 4,
    Gravity = 64,
    Damping = 8,  // drag
    Constraints = 16,
    Detection = 32,  // collision detection mode
};

// A collider as the world holds it: what queries and contact callbacks read, in our own types.
struct ColliderEntry {
    Collider* collider = nullptr;  // null for a free slot
    ObjectHandle handle;
    int body = -1;                 // the owning body's slot; -1 for a static collider
    WorldShape shape;              // in the owning body's frame, or in world space for a static collider
    Vector3 scale = Vector3::one;  // the lossy scale `shape` was made with
    std::uint64_t stamp = 0;       // the transform's change stamp when last read
    int layer = 0;
    bool isTrigger = false;
    bool isMesh = false;
    bool onBodyObject = false;  // on the same object as its body (so it moves exactly with it)
    bool inBullet = false;      // has its Bullet shape (and object, when it stands alone)
    bool dirty = false;         // queued for a shape or ownership rebuild
    // Whether any script on the collider's object or its body's object may want contact callbacks, cached
    // against a signature of the two objects' component lists.
    bool hasListeners = false;
    std::uint64_t listenerSignature = ~std::uint64_t{0};
    int ignoreCount = 0;  // pairs in the IgnoreCollision set involving this collider
};

// The physics world of one engine: Bullet underneath, the engine's semantics on top. Made by the first
// collider, body or query and stepped at every fixed step; after the step it raises the trigger and
// collision callbacks. One world serves every loaded scene.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, made when missing.
    [[nodiscard]] static PhysicsWorld& Get();
    // The running engine's world, or nullptr when it has none (or no engine runs).
    [[nodiscard]] static PhysicsWorld* Find();

    void OnFixedStep(float fixedDeltaTime) override;

    [[nodiscard]] Vector3 GetGravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    [[nodiscard]] int GetSolverIterations() const { return solverIterations_; }
    void SetSolverIterations(int iterations);
    [[nodiscard]] bool GetQueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hitTriggers) { queriesHitTriggers_ = hitTriggers; }
    [[nodiscard]] bool GetAutoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool autoSync) { autoSyncTransforms_ = autoSync; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    [[nodiscard]] bool DoLayersCollide(int layer1, int layer2) const;
    void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore);
    [[nodiscard]] bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const;
    // Takes in transform changes made since the last step (moved static colliders, teleported bodies).
    void SyncTransforms();

    // ---- Engine internals: the physics components call these. Not during a physics step. ----
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void OnColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void OnBodyChanged(Rigidbody& body, unsigned changes);
    // The body has forces or a move waiting for the next step.
    void QueueBodyInput(Rigidbody& body);
    void AddJoint(SpringJoint& joint);
    void RemoveJoint(SpringJoint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    // Hinge and cone-twist joints: built on Bullet constraints once both ends are in the world.
    void AddConstraintJoint(ConstraintJoint& joint);
    void RemoveConstraintJoint(ConstraintJoint& joint);

    [[nodiscard]] Vector3 GetBodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, Vector3 velocity);
    [[nodiscard]] Vector3 GetBodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyAngularVelocity(Rigidbody& body, Vector3 angularVelocity);
    [[nodiscard]] bool IsBodySleeping(const Rigidbody& body) const;
    void SleepBody(Rigidbody& body);
    void WakeBody(Rigidbody& body);
    // The centre of mass the world uses, in the body's local space.
    [[nodiscard]] Vector3 GetBodyCenterOfMass(const Rigidbody& body);
    // The nearest point of the body's colliders to `point` (the point itself inside one); the centre of mass
    // for a body without colliders.
    [[nodiscard]] Vector3 GetClosestPointOnBody(const Rigidbody& body, Vector3 point);
    // Impulses now (the spring joint's), in newton seconds at a world point.
    void ApplyImpulseAtPoint(Rigidbody& body, Vector3 impulse, Vector3 point);
    // How much a unit impulse along the unit `direction` at `point` changes the point's speed along it:
    // 0 for kinematic bodies.
    [[nodiscard]] float GetImpulseResponse(const Rigidbody& body, Vector3 point, Vector3 direction);

    // ---- Query support for Physics ----
    // Brings Bullet up to date before a query: rebuilds what changed, and reads transforms when syncing is on.
    void PrepareForQuery();
    // Appends the slots of colliders whose broadphase boxes the segment passes through; `sweepHalfExtents`
    // fattens the segment into a swept box.
    void GatherAlongSegment(Vector3 from, Vector3 to, Vector3 sweepHalfExtents, std::vector<int>& slots);
    void GatherInBounds(const Bounds& bounds, std::vector<int>& slots);
    // The box around everything in the world (empty when it holds nothing).
    [[nodiscard]] Bounds GetWorldBounds() const;
    [[nodiscard]] const ColliderEntry& GetColliderEntry(int slot) const {
        return colliders_[static_cast<std::size_t>(slot)];
    }
    [[nodiscard]] WorldShape GetColliderWorldShape(int slot) const;
    // The body a collider moves with, or nullptr for a static one.
    [[nodiscard]] Rigidbody* GetColliderBody(int slot) const;
    [[nodiscard]] std::optional<ShapeHit> RaycastMesh(int slot, Vector3 origin, Vector3 direction,
                                                      float maxDistance) const;
    [[nodiscard]] std::optional<ShapeHit> SweepMesh(int slot, const WorldShape& cast, Vector3 direction,
                                                    float maxDistance) const;
    [[nodiscard]] bool MeshOverlaps(int slot, const WorldShape& shape) const;
    // Scratch buffers the queries reuse so they allocate nothing once warm. Queries never nest.
    [[nodiscard]] std::vector<int>& GetCandidateScratch() { return candidateScratch_; }
    [[nodiscard]] std::vector<RaycastHit>& GetHitScratch();

    // Everything Bullet, and a body as the world holds it: defined in engine/physics/detail/PhysicsWorldImpl.h,
    // for the engine's physics sources only.
    struct Impl;
    struct BodyEntry;

private:
    void EnsureBuilt(const Rigidbody& body);

    // Layer matrix: bit j of row i set when layers i and j collide.
    std::array<std::uint32_t, LayerMask::kLayerCount> layerCollisions_{};
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    int solverIterations_ = 6;
    bool queriesHitTriggers_ = true;
    bool autoSyncTransforms_ = true;
    std::vector<ColliderEntry> colliders_;
    std::vector<int> candidateScratch_;
    std::unique_ptr<std::vector<RaycastHit>> hitScratch_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<ContactDispatcher> dispatcher_;
};

}  // namespace engine
