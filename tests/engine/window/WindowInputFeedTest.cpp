/*
 * Sends window events into the feed, runs a frame and reads the result back through the static
 * Input class. Keys become key states and axes, the left button doubles as a touch, and window
 * points are flipped to count from the bottom. Input is read after a Tick, so two events with a
 * Tick between them belong to different frames.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/window/WindowInputFeed.h"
#include "tests/support/EngineFixture.h"

#include <SDL2/SDL_keycode.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class WindowInputFeedTest : public testing_support::EngineFixture {
protected:
    // The flip depends on the screen's height, so the tests fix it at 600.
    WindowInputFeedTest() { Screen::SetResolution(800, 600); }
    // Screen is static and outlives the test, so the size is put back for later ones.
    ~WindowInputFeedTest() override { Screen::SetResolution(1920, 1080); }

    WindowInputFeed feed;
};

TEST_F(WindowInputFeedTest, WindowPointsBecomeScreenPointsFromTheBottom) {
    EXPECT_EQ(WindowInputFeed::ToScreenPoint({10, 0}), Vector2(10, 600));
    EXPECT_EQ(WindowInputFeed::ToScreenPoint({10, 600}), Vector2(10, 0));
    // 150 from the top of 600 is 450 from the bottom.
    feed.OnMouseMove({100, 150});
    Tick();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 450, 0));
}

TEST_F(WindowInputFeedTest, LeftButtonIsAFingerFromPressToRelease) {
    feed.OnMouseButton(0, true, {100, 100});
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, WindowInputFeed::kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 500));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    feed.OnMouseMove({130, 90});
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 510));

    feed.OnMouseButton(0, false, {130, 90});
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch stays readable for one frame and is gone in the next.
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputFeedTest, RightButtonIsNoFinger) {
    feed.OnMouseButton(1, true, {10, 10});
    Tick();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputFeedTest, KeysDriveTheNamedAxesAndRepeatsAreOnePress) {
    feed.OnKey(SDLK_w, true, false);
    Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // The last argument marks a repeat sent while the key is held. It must not count as a new
    // press, though the key stays down.
    feed.OnKey(SDLK_w, true, true);
    Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

    feed.OnKey(SDLK_LEFT, true, false);
    Tick();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(WindowInputFeedTest, MouseMovesDriveTheMouseAxes) {
    // Sets the starting point in a frame of its own, so the next one measures 50 pixels right and
    // 20 up: 5.0 and 2.0.
    feed.OnMouseMove({100, 100});
    Tick();
    feed.OnMouseMove({150, 80});
    Tick();
    // The default table reads mouse movement at a tenth of a unit per pixel; window y grows downwards.
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 5.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), 2.0f, 1e-4f);
}

TEST_F(WindowInputFeedTest, LosingFocusLetsGoOfEverythingHeld) {
    feed.OnKey(SDLK_d, true, false);
    feed.OnMouseButton(0, true, {50, 50});
    Tick();
    ASSERT_TRUE(Input::GetKey(KeyCode::D));

    feed.OnFocusLost();
    Tick();

    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled, not Ended, so a lost focus cannot pass for a finished tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
