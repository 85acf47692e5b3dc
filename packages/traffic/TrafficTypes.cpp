/*
 * Registers the follower, vehicle and lane types, each under a string equal to its class name, in
 * one call.
 */
#include "packages/traffic/TrafficTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/traffic/TrafficFollower.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficVehicle.h"

void RegisterTrafficTypes(engine::TypeRegistry& registry) {
    registry.Add<TrafficFollower>("TrafficFollower");
    registry.Add<TrafficVehicle>("TrafficVehicle");
    registry.Add<TrafficLane>("TrafficLane");
}
