#pragma once

namespace engine {

// The size of the game's screen in pixels. The window sets it; headless runs use 1920 x 1080.
class Screen final {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static float dpi();
    static void SetResolution(int width, int height);
};

}  // namespace engine
