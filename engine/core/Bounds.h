#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {

// An axis-aligned box in world space (meters), kept as a center and half-size extents.
// Faces count as inside. == compares center and extents with Vector3's approximate ==.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // size is the full size; extents become half of it.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }

    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr void SetMinMax(Vector3 newMin, Vector3 newMax) {
        extents = (newMax - newMin) * 0.5f;
        center = newMin + extents;
    }
    // Moves one corner, keeping the other.
    constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }

    // Grows the box just enough to hold point.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // amount is added to the full size on every axis (half of it on each side).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    [[nodiscard]] constexpr bool Contains(Vector3 point) const {
        Vector3 low = min();
        Vector3 high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
    // Boxes that touch on a face intersect.
    [[nodiscard]] constexpr bool Intersects(const Bounds& other) const {
        Vector3 low = min();
        Vector3 high = max();
        Vector3 otherLow = other.min();
        Vector3 otherHigh = other.max();
        return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
               low.z <= otherHigh.z && high.z >= otherLow.z;
    }
    // The point itself when inside, otherwise the nearest point on the surface.
    [[nodiscard]] constexpr Vector3 ClosestPoint(Vector3 point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    // Squared distance (square meters) from point to the box; 0 inside.
    [[nodiscard]] constexpr float SqrDistance(Vector3 point) const {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }
    // Distance along the ray to where it enters the box, or nothing when it misses. A ray starting inside
    // gives the (negative) distance back to where it would have entered.
    [[nodiscard]] std::optional<float> IntersectRay(const Ray& ray) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
