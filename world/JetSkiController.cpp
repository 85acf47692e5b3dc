/*
 * Pushes, turns and floats a rigid body in the fixed step. Start finds the body and sets its drag;
 * each step then applies throttle, speed cap and yaw torque before buoyancy. throttleTime carries
 * the ramp from one step to the next and is cleared when the throttle is not positive.
 */
#include "world/JetSkiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "world/WaterHeightCalculator.h"

using namespace engine;

void JetSkiController::Start() {
    // The object's own body replaces whatever rb held; if there is none, FixedUpdate does nothing.
    rb = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
    if (Rigidbody* body = rb.Resolve()) {
        body->SetDrag(dragOnWater);
    }
}

void JetSkiController::FixedUpdate() {
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }
    Move(*body);
    Float(*body);
}

// Letting go, or pulling back, gives no brake and no reverse: it only restarts the ramp.
void JetSkiController::Move(Rigidbody& body) {
    const float throttle = CrossPlatformInputManager::GetAxis(throttleInput);
    const float turn = CrossPlatformInputManager::GetAxis(turnInput);
    const float step = Time::fixedDeltaTime();
    if (throttle > 0.0f) {
        // The step is added before dividing so that the first step already pushes. With the
        // defaults and 0.02 s steps it gives 50 * 0.004 = 0.2, and 25 after 2.5 s.
        currentAcceleration = acceleration * Mathf::Clamp01((throttleTime + step) / accelerationRampUpTime);
        throttleTime += step;
        body.AddForce(GetTransform().GetForward() * (throttle * currentAcceleration), ForceMode::Acceleration);
    } else {
        currentAcceleration = 0.0f;
        throttleTime = 0.0f;
    }
    const Vector3 velocity = body.GetVelocity();
    // The cap covers the whole velocity, vertical part included, and keeps its direction: (15, 0,
    // 20) has length 25 and becomes (12, 0, 16).
    if (velocity.magnitude() > maxSpeed) {
        body.SetVelocity(velocity.normalized() * maxSpeed);
    }
    body.AddTorque(Vector3(0.0f, turn * turnSpeed, 0.0f));
}

void JetSkiController::Float(Rigidbody& body) const {
    const Transform* point = buoyancyPoint.Resolve();
    const WaterHeightCalculator* water = GetGameObject().GetComponent<WaterHeightCalculator>();
    if (point == nullptr || water == nullptr) {
        return;
    }
    const Vector3 at = point->GetPosition();
    const float surface = water->GetWaterHeightAtPosition(at);
    if (surface > at.y) {
        // A point 0.5 below the surface gets 0.5 * 10 = 5 upward, and one above it gets nothing.
        // Acting at the point rather than at the centre, the push can also tilt the hull.
        body.AddForceAtPosition(Vector3::up * ((surface - at.y) * buoyancyForce), at, ForceMode::Acceleration);
    }
}

void JetSkiController::Describe(TypeTable<JetSkiController>& table) {
    table.Field("acceleration", &JetSkiController::acceleration);
    table.Field("maxSpeed", &JetSkiController::maxSpeed);
    table.Field("turnSpeed", &JetSkiController::turnSpeed);
    table.Field("dragOnWater", &JetSkiController::dragOnWater);
    table.Field("buoyancyForce", &JetSkiController::buoyancyForce);
    table.Field("buoyancyPoint", &JetSkiController::buoyancyPoint);
    table.Field("throttleInput", &JetSkiController::throttleInput);
    table.Field("turnInput", &JetSkiController::turnInput);
    table.Field("rb", &JetSkiController::rb);
    table.Field("accelerationRampUpTime", &JetSkiController::accelerationRampUpTime);
    table.Field("currentAcceleration", &JetSkiController::currentAcceleration);
    table.Field("throttleTime", &JetSkiController::throttleTime);
}
