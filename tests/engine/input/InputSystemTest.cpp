/*
 * Feeds keys, mouse, touches and axis overrides through InputDriver and checks what Input reports
 * after each Tick. Events sent between two Ticks are gathered and show up together in the next
 * frame. Down and up edges last for that one frame, while held keys, buttons and fingers stay
 * until they are released. An axis override skips that path and can be cleared without a Tick.
 */
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

class InputSystemTest : public testing_support::EngineFixture {
protected:
    InputSystemTest() { InputSystem::Get().SetAxisTable(InputAxisTable::CreateDefault()); }
};

// The three answers for one key in one frame, kept together so that a whole sequence can be
// compared in a single check.
struct KeyReading {
    bool held = false;
    bool down = false;
    bool up = false;
    bool operator==(const KeyReading&) const = default;
};

// Lets GoogleTest print readable values when two sequences differ.
std::ostream& operator<<(std::ostream& out, const KeyReading& r) {
    return out << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}

TEST_F(InputSystemTest, KeyEdgesLastOneFrame) {
    struct Case {
        const char* name;
        std::function<void(int frame)> feed;  // called before frames 1..3
        std::vector<KeyReading> expected;
    };
    const Case cases[] = {
        {"press, hold, release",
         [](int frame) {
             if (frame == 1)
                 InputDriver::PressKey(KeyCode::Space);
             if (frame == 3)
                 InputDriver::ReleaseKey(KeyCode::Space);
         },
         {{true, true, false}, {true, false, false}, {false, false, true}}},
        {"a tap inside one frame reads as a press",
         [](int frame) {
             // Press and release both fall before frame 2, so held, down and up are all true there
             // and gone in frame 3. A tap shorter than a frame is not lost.
             if (frame == 2)
                 InputDriver::TapKey(KeyCode::Space);
         },
         {{false, false, false}, {true, true, true}, {false, false, false}}},
        {"pressing a held key again changes nothing",
         [](int frame) {
             if (frame <= 2)
                 InputDriver::PressKey(KeyCode::Space);
             if (frame == 3)
                 InputDriver::ReleaseKey(KeyCode::Space);
         },
         {{true, true, false}, {true, false, false}, {false, false, true}}},
    };
    // The cases share one engine without a reset. That works because each ends with Space
    // released, and an up edge left by the last frame is gone after the next Tick.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<KeyReading> readings;
        for (int frame = 1; frame <= 3; ++frame) {
            c.feed(frame);
            Tick();
            readings.push_back(
                {Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)});
        }
        EXPECT_EQ(readings, c.expected);
        EXPECT_FALSE(Input::GetKey(KeyCode::Return)) << "other keys are untouched";
    }
}

TEST_F(InputSystemTest, MouseButtonsAreKeysAndMovementFeedsTheMouseAxes) {
    // Sets a starting point in a frame of its own, so the later movement is exactly (30, -20)
    // pixels. At 0.1 per pixel that gives 3 and -2, and two scroll notches give 0.2.
    InputDriver::SetMousePosition({100.0f, 200.0f});
    Tick();
    InputDriver::PressMouseButton(0);
    InputDriver::SetMousePosition({130.0f, 180.0f});
    InputDriver::ScrollMouse({0.0f, 2.0f});
    Tick();

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(Input::GetButton("Fire1")) << "mouse 0 is Fire1's second button";
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(130.0f, 180.0f, 0.0f));
    // 0.1 per pixel or notch, as the default table says.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::anyKey());

    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no movement this frame";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputSystemTest, TouchesGoThroughTheirPhases) {
    InputDriver::BeginTouch(3, {10.0f, 20.0f});
    Tick();
    // GetTouch takes a position in the list, not a finger id: finger 3 is the sole touch and so
    // sits at index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    InputDriver::MoveTouch(3, {15.0f, 30.0f});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the last frame, (15 - 10, 30 - 20), while rawPosition keeps
    // the point where the touch began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, 10.0f));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(10.0f, 20.0f));

    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);

    InputDriver::EndTouch(3);
    Tick();
    // A lifted finger stays listed for one frame so that its end can be seen, and is dropped in
    // the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, AQuickTapShowsAsDownOneFrameThenEnded) {
    InputDriver::BeginTouch(0, {50.0f, 50.0f});
    // The finger is already up before the first Tick, but a touch has one phase per frame, so the
    // end waits until Began has been shown. A key tap differs: it shows both edges in one frame.
    InputDriver::EndTouch(0);
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, AxisOverridesHoldUntilCleared) {
    InputDriver::SetAxis("Vertical", 0.5f);
    RunFrames(3);
    // The override is returned as it is, with no smoothing and no fading over frames.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);
    InputDriver::ClearAxis("Vertical");
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
