/*
 * Turns layer names into numbers and masks, and back, through one table of 32 strings. The table
 * starts with the built-in names when first used; the setters replace all or one of its entries,
 * and later lookups see the change at once.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Check.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// The one engine-wide name table, filled at startup from the settings. A function-local static, so it is
// built on first use rather than in static-initialisation order.
LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    return names;
}

bool IsLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, layer 3 in the built-in table.
    if (layerName.empty()) {
        return -1;
    }
    const LayerNames& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == layerName) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (!IsLayer(layer)) {
        return {};
    }
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // With the built-in names, "Default" and "UI" set bits 0 and 5 and give 33. Shifting
            // an unsigned 1 lets layer 31 use the top bit.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerNames(const std::array<std::string, kLayerCount>& names) {
    Names() = names;
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    // The subscript below is not range-checked, so a bad layer must stop here.
    if (!Check(IsLayer(layer), "LayerMask.SetLayerName: layer must be 0..31")) {
        return;
    }
    Names()[layer] = std::string(name);
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

}  // namespace engine
