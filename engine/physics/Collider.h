#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <optional>

namespace engine {

template <typename T>
class TypeTable;
class PhysicsWorld;
class Rigidbody;

// The base of every collider: a shape that collides, fires trigger callbacks and answers queries.
// A collider moves with the nearest Rigidbody on its object or above it; without one it is static and follows
// its transform when game code moves it. It takes part in physics while it is enabled on an active object.
// Scale: the transform's lossy scale stretches the shape (spheres take the largest axis).
class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTrigger*) instead of pushing back.
    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // Empty means the default material (see PhysicMaterial).
    [[nodiscard]] Ref<PhysicMaterial> GetSharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Ref<PhysicMaterial> material);

    // The body this collider moves with, or nullptr for a static collider.
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const;
    // The world-space box around the collider as its transform places it now.
    [[nodiscard]] Bounds GetBounds() const;
    // The point itself when it is inside; otherwise the nearest point on the surface.
    [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const;
    [[nodiscard]] Vector3 ClosestPointOnBounds(Vector3 position) const;
    // A ray against this collider alone (enabled or not, any layer). Starting inside reports nothing.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    // The shape in this object's own frame with `lossyScale` applied: what placing it by the transform gives
    // the world shape.
    [[nodiscard]] virtual WorldShape GetLocalShape(Vector3 lossyScale) const = 0;
    [[nodiscard]] WorldShape GetWorldShape() const;

    // True while the physics world holds it (enabled, on an active object).
    [[nodiscard]] bool IsInPhysicsWorld() const { return physicsSlot_ >= 0; }

    static void Describe(TypeTable<Collider>& table);

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their geometry changes, so the physics world rebuilds the shape.
    void MarkShapeChanged();

    // Mesh colliders answer these from their triangles.
    [[nodiscard]] virtual Bounds GetMeshBounds() const { return {}; }
    [[nodiscard]] virtual Vector3 ClosestPointOnMesh(Vector3 position) const { return position; }
    [[nodiscard]] virtual std::optional<ShapeHit> RaycastMesh(const Ray& /*ray*/, float /*maxDistance*/) const {
        return std::nullopt;
    }

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Ref<PhysicMaterial> sharedMaterial_;
    // The world this collider is registered with; it outlives every collider (the engine destroys objects
    // before systems), and the collider removes itself on disable, so the pointer never dangles.
    PhysicsWorld* world_ = nullptr;
    int physicsSlot_ = -1;
};

}  // namespace engine
