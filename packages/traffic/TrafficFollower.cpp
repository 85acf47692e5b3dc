#include "packages/traffic/TrafficFollower.h"

#include "engine/core/Transform.h"

using namespace engine;

void TrafficFollower::Describe(TypeTable<TrafficFollower>& table) {
    table.Field("player", &TrafficFollower::player);
}
