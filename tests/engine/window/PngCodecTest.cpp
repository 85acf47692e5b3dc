/*
 * Sends generated pictures through the PNG encoder and decoder, in memory and by way of a file,
 * and checks that damaged input is refused. MakeGradient supplies pictures whose four channels
 * vary differently, so mixed-up channels, rows or columns show up as unequal pixels.
 */
#include "engine/window/PngCodec.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

ImageRgba MakeGradient(int width, int height) {
    ImageRgba image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red climbs from 0 to 255 across the row: at width 7, x 3 gives 3 * 255 / 6 = 127.
            // The max keeps a picture one pixel wide from dividing by zero.
            image.pixels.push_back(static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1)));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1)));
            image.pixels.push_back(static_cast<std::uint8_t>((x + y) % 256));
            // Alternating alpha shows that partly transparent pixels keep both their alpha and
            // their exact colours.
            image.pixels.push_back(static_cast<std::uint8_t>(x % 2 == 0 ? 255 : 128));
        }
    }
    return image;
}

TEST(PngCodec, EncodedPicturesDecodeToTheSamePixels) {
    // A single pixel, an odd and non-square size, and a larger picture; unequal sides reveal
    // swapped dimensions.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ImageRgba image = MakeGradient(width, height);

        std::vector<std::uint8_t> bytes = PngCodec::Encode(image);
        std::optional<ImageRgba> decoded = PngCodec::TryDecode(bytes);

        // Ensures that the signature bytes checked next exist. A PNG starts with eight fixed
        // bytes, with the letters PNG at positions 1 to 3.
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes[1], 'P');
        EXPECT_EQ(bytes[2], 'N');
        EXPECT_EQ(bytes[3], 'G');
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->pixels, image.pixels);
    }
}

TEST(PngCodec, InvalidPicturesAndBytesAreRefused) {
    ImageRgba shortPixels;
    shortPixels.width = 4;
    shortPixels.height = 4;
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes, so 10 do not match its size.
    shortPixels.pixels.resize(10);
    EXPECT_TRUE(PngCodec::Encode(shortPixels).empty());
    EXPECT_TRUE(PngCodec::Encode(ImageRgba{}).empty());

    EXPECT_FALSE(PngCodec::TryDecode({}).has_value());
    EXPECT_FALSE(PngCodec::TryDecode({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}).has_value());
    std::vector<std::uint8_t> truncated = PngCodec::Encode(MakeGradient(16, 16));
    // Half the file still starts with a valid signature, so the decoder has to notice the missing
    // data itself.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(PngCodec::TryDecode(truncated).has_value());
}

TEST(PngCodec, WritesTheFileMakingItsFolder) {
    testing_support::TempFolder folder;
    // The "shots" folder is not created here; TryWriteFile has to make it.
    std::filesystem::path path = folder.Path() / "shots" / "shot-0001.png";
    ImageRgba image = MakeGradient(5, 5);
    std::string error;

    ASSERT_TRUE(PngCodec::TryWriteFile(path, image, error)) << error;

    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<ImageRgba> decoded = PngCodec::TryDecode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->pixels, image.pixels);

    EXPECT_FALSE(PngCodec::TryWriteFile(folder.Path(), image, error));  // a folder is no file
    EXPECT_FALSE(error.empty());
}

}  // namespace
