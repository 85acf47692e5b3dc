/*
 * Drives a GifPlayer with chosen frame lengths and checks which sprite its Image shows.
 * MakeFlipbook builds the image, the sprites and the player, the tests advance time, and
 * ShownFrame turns the visible sprite back into an index. The cases cover steady looping, one
 * overlong frame and an empty frame list.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "frontend/GifPlayer.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class GifPlayerTest : public testing_support::UiFixture {
protected:
    struct Flipbook {
        GifPlayer* player = nullptr;
        Image* image = nullptr;
        std::vector<Ref<Sprite>> frames;
    };

    Flipbook MakeFlipbook(int frameCount) {
        GameObject& canvas = testing_support::MakeCanvas("Canvas").GetGameObject();
        GameObject& gif = testing_support::MakeElement("AbilityGif", canvas);
        Flipbook book;
        book.image = &gif.AddComponent<Image>();
        for (int i = 0; i < frameCount; ++i) {
            book.frames.push_back(Sprite::Create("GifFrame" + std::to_string(i)));
        }
        book.player = &gif.AddComponent<GifPlayer>();
        book.player->frames = book.frames;
        return book;
    }

    // Compares the image's sprite with the flipbook's own list and returns the index of the match,
    // or -1 when the image shows nothing or a foreign sprite.
    [[nodiscard]] static int ShownFrame(const Flipbook& book) {
        for (std::size_t i = 0; i < book.frames.size(); ++i) {
            if (book.image->sprite == book.frames[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// 0.05 s frames add up to the 0.1 s frame time exactly, so each change falls on a known frame.
constexpr double kFrameSeconds = 0.05;

TEST_F(GifPlayerTest, ShowsTheNextPictureEveryFrameTimeAndLoops) {
    Flipbook book = MakeFlipbook(3);
    Tick(kFrameSeconds);
    EXPECT_EQ(book.image->sprite, Ref<Sprite>()) << "nothing is shown before the first change";

    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        // The tick above left 0.05 s on the timer, so the first frame of each pair reaches 0.1 s
        // and changes the picture, and the second leaves 0.05 s again.
        RunFrames(2, kFrameSeconds);
        shown.push_back(ShownFrame(book));
    }

    // The index moves on before a picture is shown, so picture 0 first appears after the wrap: 1,
    // 2, then 3 wraps to 0, then 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(book.player->currentFrameIndex, 1);
}

TEST_F(GifPlayerTest, ALongFrameAdvancesOnePictureOnly) {
    Flipbook book = MakeFlipbook(3);

    Tick(0.3);

    EXPECT_EQ(ShownFrame(book), 1);
    EXPECT_GT(book.player->timer, 0.1f) << "the rest of the long frame is kept for the frames after";
    // About 0.2 s is left after one change (0.3 less 0.1), so even a 0.01 s frame is enough for
    // the next picture.
    Tick(0.01);
    EXPECT_EQ(ShownFrame(book), 2);
}

TEST_F(GifPlayerTest, WithoutFramesShowsNothingAndStandsStill) {
    Flipbook book = MakeFlipbook(0);
    Ref<Sprite> placeholder = Sprite::Create("Placeholder");
    book.image->SetSprite(placeholder);

    // One second would be ten picture changes if there were frames. The timer must not build up
    // either.
    RunFor(1.0, kFrameSeconds);

    EXPECT_EQ(book.image->sprite, placeholder);
    EXPECT_EQ(book.player->currentFrameIndex, 0);
    EXPECT_EQ(book.player->timer, 0.0f);
}

}  // namespace
