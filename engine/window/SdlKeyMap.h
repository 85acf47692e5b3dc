#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <optional>

namespace engine {

// The game's key for a key the window reports (an SDL key symbol: what the key types on the player's layout,
// so "W" is W on any keyboard); nothing for keys the game has no number for.
[[nodiscard]] std::optional<KeyCode> TranslateSdlKey(std::int32_t sdlKeySymbol);
// The game's mouse button number (0 left, 1 right, 2 middle, as Input.GetMouseButton counts) for an SDL button
// number (1 left, 2 middle, 3 right); nothing for buttons the game does not count.
[[nodiscard]] std::optional<int> TranslateSdlMouseButton(int sdlButton);

}  // namespace engine
