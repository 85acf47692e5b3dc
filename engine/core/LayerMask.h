#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 physics and render layers, one bit per layer (bit n is layer n). Converts to and
// from int implicitly so masks and layer bits mix freely, as game code expects.
// The layer names are engine-wide: the engine sets them once at startup from the project settings;
// until then the built-in names apply (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI", the rest empty).
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }

    // -1 for an empty or unknown name; the lowest layer when two share a name.
    [[nodiscard]] static int NameToLayer(std::string_view layerName);
    // Empty for an unnamed layer or one outside 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of every named layer; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <std::convertible_to<std::string_view>... Names>
    [[nodiscard]] static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    // Startup only: the names from the project settings, index = layer.
    static void SetLayerNames(const std::array<std::string, kLayerCount>& names);
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in names (tests and a settings reload).
    static void ResetLayerNames();
};

}  // namespace engine
