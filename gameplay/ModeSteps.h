#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

#include <cstddef>
#include <initializer_list>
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

// The index after `index`, wrapped onto the level list, stored under `key` and saved to disk.
int StoreNextLevel(std::string_view key, int index, int levelCount);

// The level flow of the bottle and duck ranges. A start is refused (with an error line) for an index outside
// the level list.
[[nodiscard]] bool IsLevelIndexValid(int index, std::size_t levelCount);
// A level about to load: the loading panel on, the mode's other panels and its extra UI off.
void ShowLoading(const engine::Ref<engine::GameObject>& loadingPanel,
                 std::initializer_list<engine::Ref<engine::GameObject>> otherPanels,
                 const std::vector<engine::Ref<engine::GameObject>>& extraUi);
// Stops a kept loading routine (a leave, or a second start, during the wait) and forgets it.
void StopKeptRoutine(engine::Behaviour& owner, engine::RoutineHandle& routine);
// A copy of level `index` at the spawn point (where the template stands without one), switched on; nothing, with
// a warning line naming `mode`, when the level is unset.
engine::GameObject* PlaceLevel(const std::vector<engine::Ref<engine::GameObject>>& levels, int index,
                               const engine::Ref<engine::Transform>& spawnPoint, std::string_view mode);
// Clears the placed level: its manager removes what it placed, then the copy goes and both handles are emptied.
template <typename Manager>
void RemoveLevel(engine::Ref<engine::GameObject>& level, engine::Ref<Manager>& manager, void (Manager::*clear)()) {
    if (engine::GameObject* placed = level.Resolve()) {
        if (Manager* resolved = manager.Resolve()) {
            (resolved->*clear)();
        }
        engine::Object::Destroy(engine::Ref<engine::Object>(placed));
    }
    level.Reset();
    manager.Reset();
}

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
