#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// Force and sight-line helpers for the add-on's abilities.
class QIXVector final {
public:
    QIXVector() = delete;

    // True when a ray of unlimited length from `myTransform`'s point at local `myOffset` towards the target's
    // position first hits the target or something below it in the hierarchy, on `targetLayerMask` (triggers as
    // the physics settings say). False without a target.
    [[nodiscard]] static bool IsInSight(const engine::Transform& myTransform, const engine::Vector3& myOffset,
                                        const engine::Transform* targetTransform, engine::LayerMask targetLayerMask);

    // True when the line from `myTransform`'s point at `myOffset` to the target's point at `targetOffset` (both
    // local) first hits the target or something below it, on the default query layers. A target without a
    // collider is never in line of sight. False when either transform is missing. `debug` would draw the line
    // in an editor; this build draws nothing.
    [[nodiscard]] static bool IsInLineSight(const engine::Transform* myTransform, const engine::Vector3& myOffset,
                                            const engine::Transform* targetTransform,
                                            const engine::Vector3& targetOffset, bool debug);

    // The drag force (newtons) on a sphere of `radius` meters moving with the body's velocity through air of
    // `airDensity` (kg per cubic meter) with `dragCoefficient`: -0.5 rho Cd (pi r^2) |v|^2 along -v. Zero when
    // the body is (nearly) still. Soft flying passes 1.225 and 0.47.
    [[nodiscard]] static engine::Vector3 GetAirResistance(const engine::Rigidbody& body, float radius, float airDensity,
                                                          float dragCoefficient);

    // The zero vector when x + y + z is not a number (a NaN component, or infinities of opposite signs), else
    // the force unchanged: a single infinite component passes, and the physics layer refuses it with its own
    // log line.
    [[nodiscard]] static engine::Vector3 VerifyForce(const engine::Vector3& force);
};
