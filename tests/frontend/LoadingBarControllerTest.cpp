/*
 * Exercises the loading bar through a small panel: slider progress over time, messages and
 * pictures that change on whole seconds, and what happens when the panel is hidden and shown
 * again. MakePanel wires the controller while the panel is hidden, and the tests start it by
 * activating the panel. Elapsed time belongs to the controller and survives hiding, which is why a
 * later showing can begin in the finished state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingBarController.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// 0.25 s frames: whole seconds fall on frame boundaries, so the frames that cross one are known.
constexpr double kFrameSeconds = 0.25;

class LoadingBarControllerTest : public testing_support::UiFixture {
protected:
    struct Panel {
        GameObject* object = nullptr;
        LoadingBarController* bar = nullptr;
        Slider* slider = nullptr;
        Text* message = nullptr;
        Image* picture = nullptr;
        std::vector<Ref<Sprite>> sprites;
    };

    // A hidden loading panel with a bar, a message and a picture; shown by the test.
    Panel MakePanel(int spriteCount, std::vector<std::string> messages) {
        GameObject& canvas = testing_support::MakeCanvas("Canvas").GetGameObject();
        Panel panel;
        panel.object = &testing_support::MakeElement("LoadingPannel", canvas);
        // The panel is hidden before the controller is added, so the controller does not start
        // until its references, sprites and messages are in place.
        panel.object->SetActive(false);
        panel.slider = &testing_support::MakeElement("LoadingBar", *panel.object).AddComponent<Slider>();
        panel.message = &testing_support::MakeElement("LoadingMessage", *panel.object).AddComponent<Text>();
        panel.picture = &testing_support::MakeElement("LoadingImage", *panel.object).AddComponent<Image>();
        panel.bar = &panel.object->AddComponent<LoadingBarController>();
        panel.bar->loadingBar = Ref<Slider>(panel.slider);
        panel.bar->loadingMessage = Ref<Text>(panel.message);
        panel.bar->loadingImage = Ref<Image>(panel.picture);
        for (int i = 0; i < spriteCount; ++i) {
            panel.sprites.push_back(Sprite::Create("LoadingTip" + std::to_string(i)));
        }
        panel.bar->imageSprites = panel.sprites;
        panel.bar->messages = std::move(messages);
        return panel;
    }

    // Returns the index of the panel's sprite that the picture shows, or -1 if it shows none of
    // them, such as artwork set by a test.
    [[nodiscard]] static int ShownPicture(const Panel& panel) {
        for (std::size_t i = 0; i < panel.sprites.size(); ++i) {
            if (panel.picture->sprite == panel.sprites[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(LoadingBarControllerTest, FillsOverItsDurationWithAMessageEachSecondAndAPictureEveryTwo) {
    // The seed makes the run repeatable. The test still checks only that a message belongs to the
    // list, not which one was picked.
    Random::InitState(3);
    Panel panel = MakePanel(3, {"Lift cars.", "Swing on ropes.", "Watch a video to refill."});
    // Start values that differ from the expected ones prove that the controller itself overwrites
    // the slider and the text.
    panel.slider->SetValue(0.7f);
    panel.message->SetText("LOADING...");
    const std::set<std::string> messages(panel.bar->messages.begin(), panel.bar->messages.end());

    panel.object->SetActive(true);
    // Showing the panel takes the first frame of the bar at once.
    EXPECT_EQ(ShownPicture(panel), 0);

    std::vector<float> progress;
    std::vector<int> pictures;
    for (int second = 1; second <= 4; ++second) {
        // Four frames of 0.25 s make one second, so the checks fall right after each whole second.
        RunFrames(4, kFrameSeconds);
        progress.push_back(panel.slider->GetValue());
        pictures.push_back(ShownPicture(panel));
        EXPECT_EQ(messages.count(panel.message->text), 1u) << "second " << second << ": " << panel.message->text;
    }
    // One second fills a fifth of the bar, which corresponds to a duration of 5 s: 1/5 = 0.2, 2/5
    // = 0.4, 4/5 = 0.8.
    EXPECT_FLOAT_EQ(progress[0], 0.2f);
    EXPECT_FLOAT_EQ(progress[1], 0.4f);
    EXPECT_FLOAT_EQ(progress[3], 0.8f);
    // The picture changes at seconds 2 and 4 only, so second 1 still shows picture 0 and second 3
    // still shows picture 1.
    EXPECT_EQ(pictures, (std::vector<int>{0, 1, 1, 2}));

    // Two more seconds bring the total to 6 s, past the 5 s duration. Progress must stop at 1.0,
    // and the finish must be logged once although frames keep running after it.
    RunFrames(8, kFrameSeconds);
    EXPECT_FLOAT_EQ(panel.bar->currentProgress, 1.0f);
    EXPECT_FLOAT_EQ(panel.slider->GetValue(), 1.0f);
    EXPECT_EQ(panel.message->text, "Loading Complete!");
    EXPECT_EQ(log().Count(LogLevel::Info, "Game Loaded!"), 1);
}

// Adds up time over several showings: 2 s visible, 1 s hidden that does not count, then 3 s
// visible, which completes the 5 s. The panel is then hidden and shown once more to see how a
// finished bar behaves.
TEST_F(LoadingBarControllerTest, ASecondShowingFindsTheBarCompleteAtOnce) {
    Panel panel = MakePanel(2, {"Tip"});
    panel.object->SetActive(true);
    RunFor(2.0, kFrameSeconds);
    panel.object->SetActive(false);
    RunFor(1.0, kFrameSeconds);
    ASSERT_FLOAT_EQ(panel.bar->elapsedTime, 2.0f) << "hidden, the bar stands still";

    panel.object->SetActive(true);
    RunFor(3.0, kFrameSeconds);
    panel.object->SetActive(false);
    panel.object->SetActive(true);

    EXPECT_EQ(panel.message->text, "Loading Complete!");
    EXPECT_EQ(panel.slider->GetValue(), 0.0f) << "the bar is emptied on showing and not filled again";
    // One entry comes from reaching the end and the other from showing the panel again, since the
    // controller reports completion on that showing too.
    EXPECT_EQ(log().Count(LogLevel::Info, "Game Loaded!"), 2);
}

TEST_F(LoadingBarControllerTest, WithoutMessagesOrPicturesItOnlyFills) {
    Panel panel = MakePanel(0, {});
    Ref<Sprite> artwork = Sprite::Create("LoadingArtwork");
    panel.picture->SetSprite(artwork);
    panel.message->SetText("LOADING...");

    panel.object->SetActive(true);
    RunFor(2.6, kFrameSeconds);

    EXPECT_EQ(panel.message->text, "LOADING...");
    EXPECT_EQ(panel.picture->sprite, artwork);
    EXPECT_EQ(panel.bar->currentImageIndex, 0);
    // Time advances in whole frames, so 2.6 s takes eleven frames of 0.25 s, or 2.75 s, and 2.75 /
    // 5 = 0.55.
    EXPECT_NEAR(panel.slider->GetValue(), 0.55f, 1e-5f);
}

}  // namespace
