#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: 8-bit RGBA pixels, row by row from the top-left corner.
struct ImageRgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    [[nodiscard]] bool IsValid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    }
};

}  // namespace engine
