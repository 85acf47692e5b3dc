#include "world/PedestrianManager.h"

#include "engine/core/Transform.h"

using namespace engine;

void PedestrianManager::Describe(TypeTable<PedestrianManager>& table) {
    table.Field("player", &PedestrianManager::player);
}
