#include "packages/traffic/TrafficTypes.h"

#include "engine/core/TypeTable.h"
#include "packages/traffic/TrafficFollower.h"

void RegisterTrafficTypes(engine::TypeRegistry& registry) {
    registry.Add<TrafficFollower>("TrafficFollower");
}
