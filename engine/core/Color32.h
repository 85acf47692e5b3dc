#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

#include <cstdint>

namespace engine {

// An RGBA colour in bytes, 0..255 per channel (texture pixels, vertex colours). Converts implicitly to
// and from Color: channels are clamped to 0..1 and rounded on the way in.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    [[nodiscard]] static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    [[nodiscard]] static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t), Channel(x.a, y.a, t)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
    static std::uint8_t Channel(std::uint8_t from, std::uint8_t to, float t) {
        float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        return static_cast<std::uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
    }
};

}  // namespace engine
