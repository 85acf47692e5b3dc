#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

// Small steps the hub's body, ride and run operations repeat for every object they switch.
namespace hub_switches {

// Shows or hides an object the scene may have left unset.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* resolved = object.Resolve()) {
        resolved->SetActive(shown);
    }
}

inline void SetAllShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        SetShown(object, shown);
    }
}

// The entry at `index`, or an empty Ref when the index lies outside the list.
template <typename T>
[[nodiscard]] engine::Ref<T> EntryAt(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return {};
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace hub_switches
