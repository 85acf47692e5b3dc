#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Stick input as one of eight directions, for animators that pick a move by direction: 1 up-right, 2 right,
// 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left, 8 up, 0 none of them (near the centre or between two
// directions). Up is +y for a 2D input and +z for a 3D one.
class EightWayTypeExtension final {
public:
    EightWayTypeExtension() = delete;

    // 0 for a zero input, else the direction.
    [[nodiscard]] static int Get8WayType(engine::Vector2 input);
    [[nodiscard]] static int Get8WayType(engine::Vector3 input);
    // The direction of (x, y); the first matching of the eight wins.
    [[nodiscard]] static int Translate8WayType(engine::Vector2 input);
    // Each component to 1, -1 or 0 by its sign; a 3D input gives (x, z).
    [[nodiscard]] static engine::Vector2 ClampInput(engine::Vector2 input);
    [[nodiscard]] static engine::Vector2 ClampInput(engine::Vector3 input);
};
