#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <optional>

namespace engine {
class Rigidbody;
}

class TrafficLane;

// A car the traffic system drives. Lives on each traffic car's root, beside its rigid body. With a lane it drives
// from waypoint to waypoint at its cruising speed, slows into turns, and brakes for whatever stands in front of it
// (another car, the player, a wall) so that it stops keepDistance short of it; without a lane it stays parked.
//
// It steers the body by its velocity every fixed step and holds it upright while it drives, so collisions still
// push it about. The hero's powers take a car out of traffic (it is replaced by its physics dummy) or only stop its
// driving (a tornado or a punch takes it over): from then on the body is left to physics alone.
class TrafficVehicle final : public engine::Behaviour {
public:
    bool isDriving = true;   // the traffic agent steers the car
    bool isRemoved = false;  // taken out of traffic; its object is on its way out

    engine::Ref<TrafficLane> lane;  // the lane followed; empty for a parked car
    int waypointIndex = 0;          // the waypoint driven to
    float cruiseSpeed = 8.0f;       // meters per second on a free road
    float acceleration = 3.0f;      // meters per second squared
    float braking = 9.0f;           // meters per second squared
    float turnRate = 60.0f;         // degrees per second at most
    float arriveDistance = 3.0f;    // meters from a waypoint at which the next one is taken
    float keepDistance = 5.0f;      // meters left between the front bumper and what is ahead when stopped
    float lookAhead = 16.0f;        // meters ahead of the front bumper that are watched
    float frontOffset = 2.4f;       // meters from the car's root to its front bumper
    float sensorHeight = 0.8f;      // meters above the root that the look-ahead ray runs
    engine::LayerMask obstacleLayers{~((1 << 2) | (1 << 5))};  // all but Ignore Raycast and UI

    float currentSpeed = 0.0f;  // meters per second, as driven last step
    bool isBlocked = false;     // something within keepDistance holds the car

    // Takes the car out of traffic and destroys its object at the end of the frame. A second call, from another
    // power in the same frame, does nothing.
    void RemoveVehicle();
    // The traffic agent no longer steers the car; it stays in the world.
    void StopDriving();
    // Puts the car on `newLane`, driving to the waypoint at `index`.
    void SetLane(engine::Ref<TrafficLane> newLane, int index);

    // Meters from the front bumper to the nearest obstacle ahead within lookAhead; empty when the road is free.
    [[nodiscard]] std::optional<float> FindObstacleDistance() const;

    static void Describe(engine::TypeTable<TrafficVehicle>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // The speed the road allows now: the cruise (or lane) speed, less in a sharp turn, less again near an obstacle.
    [[nodiscard]] float GetWantedSpeed(float turnDegrees) const;
    // Degrees the car must turn to face its waypoint, positive to the right; takes the next waypoint on arrival.
    [[nodiscard]] std::optional<float> SteerToWaypoint();
    void HoldUpright(bool upright);

    bool holdsUpright_ = false;
};
