/*
 * Drives a traffic car along its lane, one fixed step at a time. Each step finds the angle to the
 * current waypoint, derives a wanted speed from that angle and the road ahead, moves currentSpeed
 * towards it and writes heading and velocity to the rigid body. Steering comes first because
 * arriving at a waypoint can change the lane, and with it the speed limit. Clearing isDriving or
 * losing the lane ends the steering, and the body is then no longer written to.
 */
#include "packages/traffic/TrafficVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficLane.h"

using namespace engine;

namespace {

constexpr float kSteerGain = 2.0f;          // degrees per second of turn per degree off the heading
constexpr float kSharpTurnDegrees = 90.0f;  // off the heading by this much the car crawls
constexpr float kCrawlShare = 0.35f;        // of the cruise speed, in the sharpest turns

// Drops the height, so slopes and waypoints above or below the car affect neither its heading nor
// its arrival.
Vector3 Flat(Vector3 value) {
    value.y = 0.0f;
    return value;
}

}  // namespace

void TrafficVehicle::Start() {
    // For a parked car this passes false, which matches the initial holdsUpright_, so its
    // constraints stay as they were set up.
    HoldUpright(isDriving && lane.IsValid());
}

void TrafficVehicle::FixedUpdate() {
    if (!isDriving || isRemoved || !lane.IsValid()) {
        return;
    }
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body == nullptr || body->IsKinematic()) {
        return;
    }
    // Repeated each step for cars that get their lane after Start; once the tilt is locked the
    // call returns at once.
    HoldUpright(true);

    const float dt = Time::fixedDeltaTime();
    const std::optional<float> turn = SteerToWaypoint();
    // No angle means there is nowhere to drive, so the car brakes to a halt instead of stopping
    // dead.
    const float wanted = turn ? GetWantedSpeed(*turn) : 0.0f;
    const float rate = wanted > currentSpeed ? acceleration : braking;
    currentSpeed = Mathf::MoveTowards(currentSpeed, wanted, rate * dt);

    const Vector3 forward = Flat(GetTransform().GetForward()).normalized();
    // With the default turnRate, 10 degrees off gives 20 degrees per second, while 45 degrees off
    // would give 90 and is held to 60. At 1 m/s half of that rate is applied, from 2 m/s all of
    // it.
    const float yawRate = turn ? Mathf::Clamp(*turn * kSteerGain, -turnRate, turnRate) : 0.0f;
    // Standing cars do not turn on the spot.
    const float yawShare = Mathf::Clamp01(currentSpeed / 2.0f);
    // Turned by its heading rather than by a spin, so it stays level and the turn reads in the engine's own
    // degrees.
    const float yaw = GetTransform().GetEulerAngles().y + yawRate * yawShare * dt;
    body->SetAngularVelocity(Vector3::zero);
    body->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    // The horizontal velocity is replaced each step, but the vertical part is kept so that gravity
    // still acts on the car.
    body->SetVelocity(forward * currentSpeed + Vector3(0.0f, body->GetVelocity().y, 0.0f));
}

void TrafficVehicle::RemoveVehicle() {
    if (isRemoved) {
        return;
    }

    // Set before anything else, so a repeated call returns early and FixedUpdate leaves the car
    // alone until the object is gone.
    isRemoved = true;
    StopDriving();
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void TrafficVehicle::StopDriving() {
    isDriving = false;
    currentSpeed = 0.0f;
    HoldUpright(false);
}

void TrafficVehicle::SetLane(Ref<TrafficLane> newLane, int index) {
    lane = newLane;
    waypointIndex = index;
}

std::optional<float> TrafficVehicle::FindObstacleDistance() const {
    const Transform& self = GetTransform();
    const Vector3 forward = Flat(self.GetForward()).normalized();
    const Vector3 origin = self.GetPosition() + Vector3::up * sensorHeight + forward * frontOffset;
    const Ray ray(origin, forward);
    for (const RaycastHit& hit : Physics::RaycastAll(ray, lookAhead, obstacleLayers, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        // The ray can meet the car's own colliders, and counting them would make the car brake for
        // itself.
        if (collider == nullptr || collider->GetTransform().IsChildOf(self)) {
            continue;
        }
        return hit.distance;
    }
    return std::nullopt;
}

float TrafficVehicle::GetWantedSpeed(float turnDegrees) const {
    float speed = cruiseSpeed;
    if (const TrafficLane* road = lane.Resolve(); road != nullptr && road->speedLimit > 0.0f) {
        speed = Mathf::Min(speed, road->speedLimit);
    }
    // With a cruise speed of 8, a 45 degree turn gives 1 - 0.5 * 0.65 = 0.675, so 5.4 m/s.
    const float turnShare = 1.0f - Mathf::Clamp01(Mathf::Abs(turnDegrees) / kSharpTurnDegrees) * (1.0f - kCrawlShare);
    speed *= turnShare;

    const std::optional<float> obstacle = FindObstacleDistance();
    if (!obstacle) {
        return speed;
    }
    if (*obstacle <= keepDistance) {
        return 0.0f;
    }
    // With the default distances, an obstacle at 10.5 m lies halfway between 5 and 16, which
    // halves the speed.
    const float free = Mathf::InverseLerp(keepDistance, lookAhead, *obstacle);
    return speed * free;
}

std::optional<float> TrafficVehicle::SteerToWaypoint() {
    TrafficLane* road = lane.Resolve();
    if (road == nullptr) {
        return std::nullopt;
    }
    const Vector3 position = GetTransform().GetPosition();
    std::optional<Vector3> target = road->FindWaypointPosition(waypointIndex);
    // At most one waypoint a step, so a lane of waypoints closer than arriveDistance cannot spin here forever.
    if (target && Flat(*target - position).magnitude() <= arriveDistance) {
        // TakeTurn advances the lane's turn counter, so it is called only on arrival and its
        // result is used for both lane and index.
        const TrafficLane::Turn turn = road->TakeTurn(waypointIndex);
        if (turn.lane == nullptr) {
            return std::nullopt;  // the end of an open lane with no way on: the car stops there
        }
        if (turn.lane != road) {
            lane = Ref<TrafficLane>(turn.lane);
            road = turn.lane;
        }
        waypointIndex = turn.index;
        target = road->FindWaypointPosition(waypointIndex);
    }
    if (!target) {
        return std::nullopt;
    }
    const Vector3 toTarget = Flat(*target - position);
    // Standing on the waypoint gives no direction to measure, so the car keeps its heading.
    if (toTarget.sqrMagnitude() <= Vector3::kEpsilon) {
        return 0.0f;
    }
    return Vector3::SignedAngle(Flat(GetTransform().GetForward()), toTarget, Vector3::up);
}

void TrafficVehicle::HoldUpright(bool upright) {
    if (upright == holdsUpright_) {
        return;
    }
    Rigidbody* body = GetComponent<Rigidbody>();
    // The flag stays unchanged without a body, so a later call tries again.
    if (body == nullptr) {
        return;
    }
    const RigidbodyConstraints tilt = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    // Only the two tilt bits are touched; other constraints on the body survive.
    const int kept = static_cast<int>(body->GetConstraints()) & ~static_cast<int>(tilt);
    const int wanted = upright ? kept | static_cast<int>(tilt) : kept;
    body->SetConstraints(static_cast<RigidbodyConstraints>(wanted));
    holdsUpright_ = upright;
}

void TrafficVehicle::Describe(TypeTable<TrafficVehicle>& table) {
    table.Field("isDriving", &TrafficVehicle::isDriving);
    table.Field("isRemoved", &TrafficVehicle::isRemoved);
    table.Field("lane", &TrafficVehicle::lane);
    table.Field("waypointIndex", &TrafficVehicle::waypointIndex);
    table.Field("cruiseSpeed", &TrafficVehicle::cruiseSpeed);
    table.Field("acceleration", &TrafficVehicle::acceleration);
    table.Field("braking", &TrafficVehicle::braking);
    table.Field("turnRate", &TrafficVehicle::turnRate);
    table.Field("arriveDistance", &TrafficVehicle::arriveDistance);
    table.Field("keepDistance", &TrafficVehicle::keepDistance);
    table.Field("lookAhead", &TrafficVehicle::lookAhead);
    table.Field("frontOffset", &TrafficVehicle::frontOffset);
    table.Field("sensorHeight", &TrafficVehicle::sensorHeight);
    table.Field("obstacleLayers", &TrafficVehicle::obstacleLayers);
    table.Operation("RemoveVehicle", &TrafficVehicle::RemoveVehicle);
    table.Operation("StopDriving", &TrafficVehicle::StopDriving);
}
