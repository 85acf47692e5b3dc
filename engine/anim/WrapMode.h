#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What a clip or a curve does past its last key (and before its first, for curves). The values are the
// well-known engine's, so data written for it reads the same; Once and Clamp are one mode.
enum class WrapMode {
    Default = 0,  // use the owner's setting (a clip: its player's; a player: Once)
    Once = 1,     // stop at the end (curves: hold the end value)
    Clamp = 1,
    Loop = 2,          // start over
    PingPong = 4,      // run back and forth
    ClampForever = 8,  // hold the last frame and keep playing
};

// "Default", "Once", "Clamp", "Loop", "PingPong", "ClampForever"; nullopt for anything else.
[[nodiscard]] std::optional<WrapMode> ParseWrapMode(std::string_view name);
[[nodiscard]] std::string_view GetWrapModeName(WrapMode mode);

}  // namespace engine
