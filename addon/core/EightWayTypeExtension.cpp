#include "addon/core/EightWayTypeExtension.h"

using namespace engine;

namespace {

constexpr float kZeroSquaredLength = 1e-10f;
constexpr float kFull = 0.5f;     // at least this far along an axis counts as pushed that way
constexpr float kCentre = 0.25f;  // less than this either way counts as not pushed

float Sign(float value) {
    if (value > 0.0f) {
        return 1.0f;
    }
    return value < 0.0f ? -1.0f : 0.0f;
}

// Pushed the given way (1 or -1) at least kFull, or (0) centred within kCentre.
bool Matches(float value, int way) {
    if (way > 0) {
        return value >= kFull;
    }
    if (way < 0) {
        return value <= -kFull;
    }
    return value > -kCentre && value < kCentre;
}

}  // namespace

int EightWayTypeExtension::Get8WayType(Vector2 input) {
    if (input.sqrMagnitude() < kZeroSquaredLength) {
        return 0;
    }
    return Translate8WayType(input);
}

int EightWayTypeExtension::Get8WayType(Vector3 input) {
    return Get8WayType(Vector2(input.x, input.z));
}

int EightWayTypeExtension::Translate8WayType(Vector2 input) {
    const float x = input.x;
    const float y = input.y;
    // (result, pushed along x, pushed along y): -1 and 1 mean pushed that way, 0 centred on that axis.
    struct Direction {
        int type;
        int alongX;
        int alongY;
    };
    static constexpr Direction kDirections[] = {
        {1, 1, 1}, {2, 1, 0}, {3, 1, -1}, {4, 0, -1}, {5, -1, -1}, {6, -1, 0}, {7, -1, 1}, {8, 0, 1},
    };
    for (const Direction& direction : kDirections) {
        if (Matches(x, direction.alongX) && Matches(y, direction.alongY)) {
            return direction.type;
        }
    }
    return 0;
}

Vector2 EightWayTypeExtension::ClampInput(Vector2 input) {
    return {Sign(input.x), Sign(input.y)};
}

Vector2 EightWayTypeExtension::ClampInput(Vector3 input) {
    return {Sign(input.x), Sign(input.z)};
}
