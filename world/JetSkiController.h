#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// Drives a rigid-body jet ski: throttle whose acceleration ramps up over accelerationRampUpTime while held, a
// speed cap, yaw torque to turn, and buoyancy at one point from the wave of the WaterHeightCalculator on the same
// object. Reads the axes named throttleInput and turnInput (the on-screen stick's virtual axes first). Lives on
// the jet ski's root; all work is in the fixed step.
class JetSkiController final : public engine::Behaviour {
public:
    float acceleration = 50.0f;   // at full ramp
    float maxSpeed = 20.0f;       // meters per second
    float turnSpeed = 5.0f;       // yaw torque at full turn input
    float dragOnWater = 3.0f;     // linear drag given to the body at start
    float buoyancyForce = 10.0f;  // upward acceleration per meter of depth
    engine::Ref<engine::Transform> buoyancyPoint;
    std::string throttleInput = "Vertical";
    std::string turnInput = "Horizontal";
    engine::Ref<engine::Rigidbody> rb;
    float accelerationRampUpTime = 5.0f;  // seconds to full acceleration
    float currentAcceleration = 0.0f;
    float throttleTime = 0.0f;  // seconds the throttle has been held

    // Returns 0: the wave comes from the object's WaterHeightCalculator.
    [[nodiscard]] float WaterHeightAtPosition(engine::Vector3 /*position*/) const { return 0.0f; }

    static void Describe(engine::TypeTable<JetSkiController>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Move(engine::Rigidbody& body);
    void Float(engine::Rigidbody& body) const;
};
