/*
 * Opens a small window, draws one crate in front of a black background and judges the picture by
 * two pixels. Window, camera, crate and a Tick have to be in place before Draw, and the checks
 * work on the pixels copied back afterwards.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/window/GameWindow.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Opens a real window, so it only runs where there is a display (a desktop, or a virtual one).
class GameWindowSmokeTest : public testing_support::EngineFixture {
protected:
    // Opening a window changes the shared Screen size, so it is put back for tests that run later
    // in the same process.
    ~GameWindowSmokeTest() override { Screen::SetResolution(1920, 1080); }
};

TEST_F(GameWindowSmokeTest, OpensDrawsTheWorldAndReadsItBack) {
    if (!GameWindow::IsDisplayAvailable()) {
        GTEST_SKIP() << "no display";
    }
    WindowSettings settings;
    settings.width = 320;
    settings.height = 240;
    std::string reason;
    std::unique_ptr<GameWindow> window = GameWindow::TryOpen(settings, reason);
    ASSERT_NE(window, nullptr) << reason;
    // Compared with the size the window reports, not with the 320 by 240 that was asked for.
    EXPECT_EQ(Screen::width(), window->GetWidth());
    EXPECT_EQ(Screen::height(), window->GetHeight());

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    // From z -5 the camera looks along +Z at the crate, whose near face is at z -1, four units
    // away.
    cameraObject.GetTransform().SetPosition({0, 0, -5});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black;
    GameObject::Create("Crate").AddComponent<BoxCollider>().SetSize({2, 2, 2});
    EXPECT_TRUE(window->PumpEvents());
    Tick();

    window->Draw();
    // The picture is read between Draw and Present, because a back buffer is not generally
    // guaranteed to keep its content once shown.
    ImageRgba picture = window->ReadPixels();
    window->Present();

    ASSERT_TRUE(picture.IsValid());
    // Sums red, green and blue and leaves alpha out. Rows follow each other at four bytes a pixel,
    // so in a picture 320 wide pixel (2, 2) starts at (2 * 320 + 2) * 4 = 2568.
    auto pixel = [&](int x, int y) {
        std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4u;
        return picture.pixels[at] + picture.pixels[at + 1] + picture.pixels[at + 2];
    };
    EXPECT_GT(pixel(picture.width / 2, picture.height / 2), 60);  // the lit crate in the middle
    EXPECT_EQ(pixel(2, 2), 0);                                    // the black sky in the corner
}

}  // namespace
