#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A whole texture drawn in the rectangle (a video frame, a minimap render), named rather than held: the
// textures live with the window.
class RawImage final : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void Describe(TypeTable<RawImage>& table);
};

}  // namespace engine
