#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {

template <typename T>
class TypeTable;
class Collider;
class PhysicMaterial;
class Rigidbody;

// How much grip a tyre has at a given slip, as a fraction of the load on it: rising to the extremum, falling
// to the asymptote and staying there. `stiffness` scales the whole curve (the ground and the hand brake change
// it at run time).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Grip at `slip` (its magnitude), stiffness included: linear up to the extremum, linear down to the
    // asymptote, flat after it.
    [[nodiscard]] float Evaluate(float slip) const;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("extremumSlip", self.extremumSlip);
        fn("extremumValue", self.extremumValue);
        fn("asymptoteSlip", self.asymptoteSlip);
        fn("asymptoteValue", self.asymptoteValue);
        fn("stiffness", self.stiffness);
    }
};

// The suspension spring: newtons per meter of compression from full extension, and newton seconds per meter
// of compression speed.
struct WheelSuspensionSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("spring", self.spring);
        fn("damper", self.damper);
    }
};

// Where a wheel stood in the last physics step.
struct WheelHit {
    Vector3 point;        // the contact on the ground
    Vector3 normal;       // the ground's normal there
    Vector3 forwardDir;   // the rolling direction on the ground (steering included)
    Vector3 sidewaysDir;  // to the wheel's right on the ground
    float force = 0.0f;   // newtons the suspension pushed with
    // Slip ratio along forwardDir: (tread speed - ground speed) over the larger of the two, so it stays within
    // -1..1: positive while the wheel spins faster than it rolls (driving), -1 for a wheel locked while sliding
    // forward, +1 for one spinning on the spot.
    float forwardSlip = 0.0f;
    // Slip angle in radians: positive while the tyre slides to its right.
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
    Ref<PhysicMaterial> physicMaterial;  // the collider's shared material; empty for the default one
};

struct WheelPose {
    Vector3 position;
    Quaternion rotation;
};

// A wheel on a vehicle body: each physics step it casts a ray from `center` down the object's up axis over the
// suspension travel plus the radius, pushes the body up with a spring-damper at the contact, and pushes it
// along and across the ground with tyre forces from the two friction curves times the suspension load. The
// wheel's own spin is integrated from the motor torque, the brake torque, the road's reaction and the damping
// rate, in sub-steps (more of them above a speed threshold, as ConfigureVehicleSubsteps asks). The body is the
// nearest Rigidbody on this object or above it; without a dynamic one the wheel still finds the ground but
// pushes nothing.
//
// The ground hit, grounded flag and spin are from the last physics step and stay the same until the next one,
// however often they are read. A disabled wheel touches nothing and reads as airborne.
class WheelCollider final : public Behaviour {
public:
    Vector3 center;                   // top of the suspension travel, in this object's space
    float radius = 0.5f;              // meters
    float suspensionDistance = 0.3f;  // meters of travel below `center`
    // Meters above the contact at which tyre and suspension forces push: at the height of the centre of mass
    // they push without rolling the body.
    float forceAppPointDistance = 0.0f;
    float mass = 20.0f;              // kilograms, for the wheel's spin inertia (a solid disc)
    float wheelDampingRate = 0.25f;  // newton meters per radian per second, against the spin
    WheelSuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;   // newton meters, positive drives forward
    float brakeTorque = 0.0f;   // newton meters, 0 or more
    float steerAngle = 0.0f;    // degrees about the object's up axis, positive to the right
    int layerMask = ~(1 << 2);  // what the wheel stands on: all but Ignore Raycast

    [[nodiscard]] bool isGrounded() const { return hit_.has_value(); }
    // Revolutions per minute, positive rolling forward.
    [[nodiscard]] float rpm() const;
    // The last step's contact; empty in the air.
    [[nodiscard]] std::optional<WheelHit> GetGroundHit() const { return hit_; }
    // The wheel's centre on its suspension, turned by steering and spin.
    [[nodiscard]] WheelPose GetWorldPose() const;
    // More sub-steps make the spin follow stiff tyres better; speeds in meters per second.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const;

    // Called by the physics world once per fixed step, after the scripts' fixed steps have set the torques and
    // before it steps.
    void ApplyWheel(float fixedDeltaTime);

    static void Describe(TypeTable<WheelCollider>& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Contact;

    [[nodiscard]] std::optional<Contact> CastForGround(const Rigidbody* body) const;
    [[nodiscard]] float SpinInertia() const;
    [[nodiscard]] int SubstepsFor(float speed) const;
    void SpinFreely(float seconds);
    // Brake and damping: toward a stop, never past it.
    void SlowSpin(float seconds);
    // Spins the wheel against the ground for one step; returns the average tyre force along the ground.
    float SpinOnGround(float seconds, float groundSpeed, float load, float& slipRatio);

    std::optional<WheelHit> hit_;
    float angularVelocity_ = 0.0f;  // radians per second about the axle
    float spinAngle_ = 0.0f;        // degrees, for the pose
    float travel_ = 0.0f;           // meters the wheel hangs below `center`
    float substepSpeedThreshold_ = 10.0f;
    int stepsBelowThreshold_ = 5;
    int stepsAboveThreshold_ = 5;
    bool registered_ = false;
};

}  // namespace engine

template <>
struct engine::FieldCodec<engine::WheelFrictionCurve> {
    static bool Read(const Value& data, WheelFrictionCurve& out, FieldContext& ctx) {
        return record_codec::Read(data, out, ctx, "a friction curve object");
    }
    static Value Write(const WheelFrictionCurve& value, FieldContext& ctx) { return record_codec::Write(value, ctx); }
};

template <>
struct engine::FieldCodec<engine::WheelSuspensionSpring> {
    static bool Read(const Value& data, WheelSuspensionSpring& out, FieldContext& ctx) {
        return record_codec::Read(data, out, ctx, "a suspension spring object");
    }
    static Value Write(const WheelSuspensionSpring& value, FieldContext& ctx) {
        return record_codec::Write(value, ctx);
    }
};
