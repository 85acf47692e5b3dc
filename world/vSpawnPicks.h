#pragma once

#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the wave spawner and its zones share: the template picks, the automatic placement and the player.
namespace spawn_picks {

// The drop-rate pick for a draw r of 0..99: going down from r to 1, the first entry whose drop rate equals it;
// failing that the first entry with a positive drop rate, else the first entry. -1 for an empty list.
template <typename Entry>
[[nodiscard]] int PickIndexByDropRate(const std::vector<Entry>& list, int r) {
    for (int rate = r; rate >= 1; --rate) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].dropRate == rate) {
                return static_cast<int>(i);
            }
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].dropRate > 0) {
            return static_cast<int>(i);
        }
    }
    return list.empty() ? -1 : 0;
}

// The in-turn pick: the entry at the cursor (wrapped to 0 when past the end), then the cursor moves on. -1 for an
// empty list.
[[nodiscard]] int PickIndexInTurn(int count, int& cursor);

// A draw of 0..99 for the drop-rate pick.
[[nodiscard]] int DrawDropRate();

// A point of the square of half-width `radius` around `center`, 0.2 m up, moved onto the navigation mesh when a
// point of it lies within 1000 m.
[[nodiscard]] engine::Vector3 AutomaticPosition(engine::Vector3 center, float radius);

// The body the gameplay hub currently drives on foot, or nullptr. Valid for the calling frame only.
[[nodiscard]] engine::Transform* FindPlayer();

// The message spawners, zones and watchers log each frame they find no player.
inline constexpr const char* kNoPlayerMessage =
    "Spawnholm: Player Tag not found in the scene, the system will not work, select another in general "
    "configuration tab";

}  // namespace spawn_picks
