/*
 * Adds three navigation components to the registry, each under its own string name, passed
 * separately from the C++ type.
 */
#include "engine/nav/NavTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Terrain.h"
#include "engine/nav/TerrainCollider.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& registry) {
    registry.Add<NavMeshAgent>("NavMeshAgent");
    registry.Add<Terrain>("Terrain");
    registry.Add<TerrainCollider>("TerrainCollider");
}

}  // namespace engine
