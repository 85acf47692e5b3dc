#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {

class Material;

// Colours for things the game names but gives no look: there is no art, so the window picks colours itself.
class DrawColors final {
public:
    // A soft, fairly bright colour that depends only on the name, so "Hero0_Skin3" looks the same every run
    // and different from "Hero0_Skin4".
    [[nodiscard]] static Color FromName(std::string_view name);
    // The material's colour; a material left plain white (none of the asset list's colours) takes the colour
    // of its name, so skins and props that only differ by material name still look different. Empty: white.
    [[nodiscard]] static Color ForMaterial(Ref<Material> material);
    // White in red, green and blue (any alpha): the colour a thing has when nobody chose one.
    [[nodiscard]] static bool IsPlainWhite(Color color);
};

}  // namespace engine
