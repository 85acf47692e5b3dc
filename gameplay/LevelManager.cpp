/*
 * Fills a level's spawn points with randomly drawn bottles and tracks them in one list.
 * InstantiateBottles adds to the list, OnBottleDestroyed takes single bottles out, and
 * DestroyBottles clears it, so GetBottleCount gives the bottles still standing only if each loss
 * is reported.
 */
#include "gameplay/LevelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

using namespace engine;

// Appends without clearing, so call DestroyBottles before placing a new set, or two bottles share
// each point.
void LevelManager::InstantiateBottles() {
    if (bottleSpawnPoints.empty() || bottlePrefabs.empty()) {
        Debug::LogError("No bottle prefabs or spawn points set.");
        return;
    }
    for (const Ref<Transform>& pointRef : bottleSpawnPoints) {
        Transform* point = pointRef.Resolve();
        const int drawn = Random::Range(0, static_cast<int>(bottlePrefabs.size()));
        const GameObject* original = bottlePrefabs[static_cast<std::size_t>(drawn)].Resolve();
        if (point == nullptr || original == nullptr) {
            Debug::LogWarning("LevelManager.InstantiateBottles: a spawn point or bottle {} is unset on '{}'", drawn,
                              GetGameObject().GetName());
            // A bad entry costs only its own point: with six points and one unset, five bottles
            // are placed and counted.
            continue;
        }
        GameObject& bottle = Instantiate(*original, point->GetPosition(), point->GetRotation(), point);
        bottle.SetActive(true);
        bottles.emplace_back(bottle);
    }
}

void LevelManager::DestroyBottles() {
    for (const Ref<GameObject>& bottle : bottles) {
        if (GameObject* object = bottle.Resolve()) {
            Object::Destroy(Ref<Object>(object));
        }
    }
    bottles.clear();
}

// A bottle not in the list is ignored, so reporting the same one twice lowers the count once.
void LevelManager::OnBottleDestroyed(Ref<GameObject> destroyedBottle) {
    const auto found = std::find(bottles.begin(), bottles.end(), destroyedBottle);
    if (found != bottles.end()) {
        bottles.erase(found);
    }
}

void LevelManager::Describe(TypeTable<LevelManager>& table) {
    table.Field("bottlePrefabs", &LevelManager::bottlePrefabs);
    table.Field("bottleSpawnPoints", &LevelManager::bottleSpawnPoints);
    table.Field("bottles", &LevelManager::bottles);
    table.Operation("InstantiateBottles", &LevelManager::InstantiateBottles);
    table.Operation("DestroyBottles", &LevelManager::DestroyBottles);
    table.Operation("OnBottleDestroyed", &LevelManager::OnBottleDestroyed);
}
