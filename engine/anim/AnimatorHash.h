#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The animator's name hash (Animator::StringToHash): 32-bit FNV-1a, stable across runs and builds, so hashes may
// be kept in constants. The empty name hashes to 0, which no state or parameter uses.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
