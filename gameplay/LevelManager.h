#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One bottle-shooting level: places a random bottle at each spawn point and owns the bottles it placed. Lives on
// each level template.
class LevelManager final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> bottlePrefabs;
    std::vector<engine::Ref<engine::Transform>> bottleSpawnPoints;
    std::vector<engine::Ref<engine::GameObject>> bottles;  // placed by InstantiateBottles

    void InstantiateBottles();
    void DestroyBottles();
    void OnBottleDestroyed(engine::Ref<engine::GameObject> destroyedBottle);

    [[nodiscard]] int GetBottleCount() const { return static_cast<int>(bottles.size()); }

    static void Describe(engine::TypeTable<LevelManager>& table);
};
