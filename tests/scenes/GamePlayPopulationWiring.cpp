// What the gameplay scene sets for the population: the thugs' spawner, its group and loot, the pedestrians and
// the flying enemy.
#include "tests/support/SceneWiring.h"

namespace {

const testing_support::SceneWiring kPopulationWiring{
    "population",
    {
        {"GamePlay",
         "PopulationSpawner",
         "vSpawnerSettings",
         {"AIPrefab", "TransfornManualPositionSpawn", "WaypointArea", "collectionObject", "Waves"}},
        {"GamePlay", "PopulationThugs", "vGroupAI", {"AIPrefab"}},
        {"GamePlay", "PopulationThugTemplate", "qvControlAIMelee", {}},
        {"GamePlay", "PopulationLootBag", "ItemCollection", {}},
        {"GamePlay", "PopulationPatrol", "WaypointArea", {}},
        {"GamePlay", "PedestrianManager", "PedestrianManager", {"pedestrianPrefabs", "waypointAreas"}},
        {"GamePlay", "PedestrianWalkWest", "WaypointArea", {}},
        {"GamePlay", "PedestrianWalkEast", "WaypointArea", {}},
        {"GamePlay", "FlyingEnemy", "ASH_FlyingEnemyAI", {"Player"}},
        {"GamePlay", "FlyingEnemy", "Rigidbody", {}},
    }};

}  // namespace
