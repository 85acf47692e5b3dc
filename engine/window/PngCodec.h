#pragma once

#include "engine/window/ImageRgba.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// PNG files for screenshots, through libpng. Nothing here logs: callers say what a failure means.
class PngCodec final {
public:
    // The PNG bytes of a valid image; empty for an invalid one or when libpng fails.
    [[nodiscard]] static std::vector<std::uint8_t> Encode(const ImageRgba& image);
    // Any 8-bit PNG comes back as RGBA; nothing for bytes that are not a PNG.
    [[nodiscard]] static std::optional<ImageRgba> TryDecode(const std::vector<std::uint8_t>& bytes);
    // Writes the PNG, making the folder when needed; false with `error` filled when it cannot.
    [[nodiscard]] static bool TryWriteFile(const std::filesystem::path& path, const ImageRgba& image,
                                           std::string& error);
};

}  // namespace engine
