#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/GUIStyle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A label drawn this frame, as the window will draw it.
struct GuiLabel {
    Rect position;  // screen points from the top-left corner
    std::string text;
    GUIStyle style;
    int depth = 0;  // lower depth draws on top
};

// Immediate-mode drawing for the GUI step (OnGUI): each call records what to draw this frame. The records are
// kept until the next frame starts, for the window to draw and for tests to read.
class GUI final {
public:
    static void Label(Rect position, std::string_view text, const GUIStyle& style);
    // With a fresh default style.
    static void Label(Rect position, std::string_view text);

    // Depth for the labels recorded from now on.
    [[nodiscard]] static int depth();
    static void SetDepth(int depth);

    // Valid until the next frame starts; do not store.
    [[nodiscard]] static const std::vector<GuiLabel>& GetLabels();
};

}  // namespace engine
