/*
 * Converts RGBA pictures to PNG bytes and back in memory, and puts encoded bytes on disk.
 * TryWriteFile runs Encode before it opens the file, so a picture that can't be encoded leaves an
 * existing file as it was. No state is kept between calls.
 */
#include "engine/window/PngCodec.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// libpng's simplified API: no setjmp error handling to get right, and it converts any format to RGBA.
png_image MakeRgbaImage(int width, int height) {
    png_image image;
    // libpng reads this structure on entry, so it must start zeroed and carry the version, or
    // leftover stack bytes would count as settings.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const ImageRgba& source) {
    if (!source.IsValid()) {
        return {};
    }
    png_image image = MakeRgbaImage(source.width, source.height);
    png_alloc_size_t size = 0;
    // The null buffer makes this a sizing pass that fills size for the second call. Row stride 0
    // means tightly packed rows.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, source.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, source.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

std::optional<ImageRgba> PngCodec::TryDecode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    // Set after the header read, which stores the file's own format here; finish_read then
    // converts to RGBA.
    image.format = PNG_FORMAT_RGBA;
    ImageRgba decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    // Widening first avoids 32-bit overflow on 64-bit builds: 40000 x 40000 x 4 is 6.4 billion.
    decoded.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4u);
    if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

bool PngCodec::TryWriteFile(const std::filesystem::path& path, const ImageRgba& image, std::string& error) {
    std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        error = "the picture could not be encoded";
        return false;
    }
    // A folder that can't be made shows up as a failed open below.
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Closing flushes buffered bytes, so this one test covers open, write and flush.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
