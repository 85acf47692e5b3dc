#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {

template <typename T>
class TypeTable;
class PhysicsWorld;

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force = 0,           // newtons (or newton meters), spread over the next fixed step, mass counts
    Acceleration = 5,    // meters per second squared, spread over the next fixed step, mass ignored
    Impulse = 1,         // newton seconds, all at once, mass counts
    VelocityChange = 2,  // meters per second, all at once, mass ignored
};

// Axes a body may not move along or turn about. World axes for both, which is what game code means in the
// usual cases (an upright character frozen about X and Z, a body kept on a plane).
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Stored for scene data and game code; the continuous modes turn on swept collision for fast bodies.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };
// Stored for scene data and game code; headless runs have nothing to interpolate for.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// A body moved by the physics step: it falls, takes forces and collides with the colliders on its object
// and its children (one compound body). A kinematic body is moved by game code (its transform, or
// MovePosition/MoveRotation) and pushes dynamic bodies without being pushed.
//
// Forces and impulses added between fixed steps wait for the next one, then act together. After each step the
// body writes its pose to its transform; a transform set by game code teleports the body at the next step.
// Non-finite forces, torques and velocities are refused with a warning.
class Rigidbody final : public Behaviour {
public:
    ~Rigidbody() override;

    // Kilograms; values at or below 0 (or not finite) are refused with a warning.
    [[nodiscard]] float GetMass() const { return mass_; }
    void SetMass(float mass);
    // Per second; 0 is none. Negative values are refused with a warning.
    [[nodiscard]] float GetDrag() const { return drag_; }
    void SetDrag(float drag);
    [[nodiscard]] float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    [[nodiscard]] bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    [[nodiscard]] bool GetUseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    // Meters per second, world space. Setting it wakes the body; kinematic bodies ignore it.
    [[nodiscard]] Vector3 GetVelocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    [[nodiscard]] Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose is its transform's: setting either teleports the body at the next step.
    [[nodiscard]] Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);

    // In the body's local space. Worked out from the colliders until game code sets it.
    [[nodiscard]] Vector3 GetCenterOfMass() const;
    void SetCenterOfMass(Vector3 centerOfMass);
    void ResetCenterOfMass();
    [[nodiscard]] Vector3 GetWorldCenterOfMass() const;

    [[nodiscard]] RigidbodyInterpolation GetInterpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    [[nodiscard]] CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    [[nodiscard]] RigidbodyConstraints GetConstraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] bool GetFreezeRotation() const;
    void SetFreezeRotation(bool freeze);

    // World space. Kinematic bodies, and bodies on inactive objects, ignore forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // In the body's local space.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it pushes and, off the centre of mass, turns.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`: full strength at the body, falling off linearly to nothing at
    // `explosionRadius` from it (measured to the nearest point of the body's colliders), nothing beyond. A radius
    // of 0 pushes at full strength at any distance. `upwardsModifier` lowers the explosion centre by that many
    // meters for the direction only, which lifts the push.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel to the target during the next step (pushing what they meet); dynamic ones are
    // placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

    // Velocity of a world point moving with the body, meters per second.
    [[nodiscard]] Vector3 GetPointVelocity(Vector3 worldPoint) const;
    [[nodiscard]] Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

    // True while the physics world holds it (on an active object).
    [[nodiscard]] bool IsInPhysicsWorld() const { return physicsSlot_ >= 0; }

    static void Describe(TypeTable<Rigidbody>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // What game code added since the last step, waiting for the next.
    struct PendingForces {
        Vector3 force;                  // newtons
        Vector3 torque;                 // newton meters
        Vector3 acceleration;           // m/s^2
        Vector3 angularAcceleration;    // rad/s^2
        Vector3 impulse;                // newton seconds
        Vector3 angularImpulse;         // newton meter seconds
        Vector3 velocityChange;         // m/s
        Vector3 angularVelocityChange;  // rad/s
        bool any = false;
    };

    [[nodiscard]] bool RefuseNonFinite(Vector3 value, const char* operation) const;
    void AddLinear(Vector3 force, ForceMode mode);
    void AddAngular(Vector3 torque, ForceMode mode);
    void NotifyWorld(unsigned change);
    void QueueInput();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> centerOfMass_;  // set by game code; otherwise worked out
    Vector3 velocity_;                     // kept while outside the world
    Vector3 angularVelocity_;
    PendingForces pending_;
    std::optional<Vector3> moveTarget_;
    std::optional<Quaternion> moveRotationTarget_;
    // See Collider::world_.
    PhysicsWorld* world_ = nullptr;
    int physicsSlot_ = -1;
};

}  // namespace engine
