/*
 * Holds a floating-point colour as four plain members, with arithmetic that works on all four
 * channels, alpha included. The named colours are declared inside the struct and defined below it,
 * because the type must be complete before a constexpr object of it can exist. Lerp limits t and
 * hands over to LerpUnclamped, and both equality operators go through the conversion to Vector4.
 * Nothing here clamps a channel, so sums, differences and products may leave 0..1.
 */
#pragma once

#include "engine/core/Check.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

#include <algorithm>

namespace engine {

// A linear RGBA colour, each channel nominally 0..1 (values above 1 are allowed for HDR).
// Converts implicitly to and from Vector4; == is Vector4's approximate comparison.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-constructed colour has alpha 0 and so equals clear, while the constructor from
    // three channels gives alpha 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Not pure yellow: the engine's is (1, 0.92, 0.016), and game art was tuned against it.
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Index 0..3 is r, g, b, a; anything else is a contract failure and reads r.
    [[nodiscard]] float& operator[](int index) {
        if (!Check(index >= 0 && index <= 3, "Color index must be 0..3")) {
            return r;
        }
        // The channels are separate members, so a table of pointers picks one without treating the
        // struct as an array, and the caller can write through the result.
        float* channels[] = {&r, &g, &b, &a};
        return *channels[index];
    }
    [[nodiscard]] float operator[](int index) const {
        if (!Check(index >= 0 && index <= 3, "Color index must be 0..3")) {
            return r;
        }
        const float channels[] = {r, g, b, a};
        return channels[index];
    }

    // Perceived brightness (Rec. 601 weights).
    [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float maxColorComponent() const { return std::max({r, g, b}); }

    // Limits t first, so t = 1.5 gives b and t = -1 gives a.
    [[nodiscard]] static constexpr Color Lerp(Color a, Color b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Carries on past both ends: from 0.2 to 0.6, t = 1.5 gives 0.2 + 0.4 * 1.5 = 0.8.
    [[nodiscard]] static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Channel by channel (tinting).
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well, so halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(Color c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator*(float d, Color c) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
    friend constexpr Color operator/(Color c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Written as 235 and 4 out of 255 so that the conversion to Color32 gives exactly those bytes.
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
