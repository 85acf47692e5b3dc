#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

#include <string_view>
#include <vector>

// Small steps the mini-game modes and missions share: their panels, stored levels, targets and effects.
namespace mode_steps {

// Shows or hides an object the scene may have left unset.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

// The stored level index brought inside 0..levelCount-1. A list that got shorter since the index was saved would
// otherwise lock the mode for good: every start would be refused as an invalid level.
[[nodiscard]] int WrapLevelIndex(int index, int levelCount);

// The stored index of a mode, read and wrapped onto its level list.
[[nodiscard]] int ReadLevelIndex(std::string_view key, int levelCount);

// A copy of `effect` at `position` for `lifetime` seconds; nothing when the effect is unset.
void SpawnTimedEffect(const engine::Ref<engine::GameObject>& effect, engine::Vector3 position,
                      engine::Quaternion rotation, float lifetime);

// One activated copy of `target` at each spawn point, with no rotation, appended to `placed`.
void PlaceTargets(const engine::Ref<engine::GameObject>& target,
                  const std::vector<engine::Ref<engine::Transform>>& spawnPoints,
                  std::vector<engine::Ref<engine::GameObject>>& placed);
// Destroys every placed target that still exists and empties the list.
void RemoveTargets(std::vector<engine::Ref<engine::GameObject>>& placed);

}  // namespace mode_steps
