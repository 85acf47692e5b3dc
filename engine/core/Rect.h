#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned 2D rectangle: (x, y) is the minimum corner, width and height its extent
// (screen pixels or UI units). Setting one edge keeps the opposite edge where it was.
// == is exact, as the engine does for rectangles.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;

    [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // With a negative width or height, max is below min and nothing is contained, as in the engine.
    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(Vector2 value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    constexpr void SetMax(Vector2 value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }
    constexpr void SetPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr void SetSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }

    // Minimum edges inclusive, maximum edges exclusive, so neighbouring rectangles never both contain a point.
    [[nodiscard]] constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Rectangles that only touch along an edge do not overlap.
    [[nodiscard]] constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    friend constexpr bool operator==(Rect a, Rect b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(Rect a, Rect b) { return !(a == b); }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
