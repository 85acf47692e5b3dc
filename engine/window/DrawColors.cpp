/*
 * Derives a repeatable colour from a name and uses it for materials that are still plain white.
 * FromName hashes the name and spreads the bits over hue, saturation and value; ForMaterial calls
 * it after stripping copy suffixes. Changing the hash or the bit ranges recolours everything
 * coloured by name.
 */
#include "engine/window/DrawColors.h"

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

Color FromHsv(float hue, float saturation, float value) {
    // Hue wraps to 0..1 and scales to six sectors. Hue 0.5, saturation 0.5 and value 0.8 give h 3,
    // c and x 0.4 and m 0.4, so sector 3 yields (0.4, 0.8, 0.8).
    float h = (hue - std::floor(hue)) * 6.0f;
    float c = value * saturation;
    float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float m = value - c;
    int sector = static_cast<int>(h);
    Color rgb;
    switch (sector) {
        case 0: rgb = {c, x, 0.0f}; break;
        case 1: rgb = {x, c, 0.0f}; break;
        case 2: rgb = {0.0f, c, x}; break;
        case 3: rgb = {0.0f, x, c}; break;
        case 4: rgb = {x, 0.0f, c}; break;
        default: rgb = {c, 0.0f, x}; break;
    }
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1.0f};
}

}  // namespace

Color DrawColors::FromName(std::string_view name) {
    std::uint32_t hash = HashName(name);
    // Separate bits feed each part: hue runs from 0 to just under 1, saturation over 0.45..0.70
    // and value over 0.70..0.95.
    float hue = static_cast<float>(hash & 0xffffu) / 65536.0f;
    float saturation = 0.45f + 0.25f * static_cast<float>((hash >> 16) & 0xffu) / 255.0f;
    float value = 0.7f + 0.25f * static_cast<float>((hash >> 24) & 0xffu) / 255.0f;
    return FromHsv(hue, saturation, value);
}

bool DrawColors::IsPlainWhite(Color color) {
    return color.r == 1.0f && color.g == 1.0f && color.b == 1.0f;
}

Color DrawColors::ForMaterial(Ref<Material> material) {
    const Material* resolved = material.Resolve();
    if (resolved == nullptr) {
        return Color::white;
    }
    Color color = resolved->color();
    if (!IsPlainWhite(color)) {
        return color;
    }
    // A renderer's own copy looks like the material it was copied from.
    std::string_view name = resolved->GetName();
    constexpr std::string_view kInstanceSuffix = " (Instance)";
    // A copy of a copy can carry the suffix twice, so it is stripped until none is left.
    while (name.ends_with(kInstanceSuffix)) {
        name.remove_suffix(kInstanceSuffix.size());
    }
    Color named = FromName(name);
    named.a = color.a;
    return named;
}

}  // namespace engine
