/*
 * Drives axes with simulated keys and sticks and checks the values frame by frame, then checks how
 * a table is loaded from a file. Input is fed before a Tick and read after it, so a change counts
 * in the frame that follows it. Tests that depend on smoothing pass kFrame, which makes each step
 * a round number. The loading tests cover a good file, malformed ones and no file at all.
 */
#include "engine/input/Input.h"
#include "engine/input/InputAxisTable.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 0.1;  // ten frames a second keeps the smoothing steps easy to work out

class InputAxisTableTest : public testing_support::EngineFixture {
protected:
    InputAxisTableTest() { InputSystem::Get().SetAxisTable(InputAxisTable::CreateDefault()); }

    // Feeds `feed(frame)` before each frame and reads the axis after it.
    std::vector<float> Run(int frames, const std::function<void(int)>& feed, const char* axis, bool raw = false) {
        std::vector<float> values;
        for (int frame = 1; frame <= frames; ++frame) {
            // Frames count from 1, and the feed comes before Tick so that a key pressed in frame 1
            // already moves the first value.
            feed(frame);
            Tick(kFrame);
            values.push_back(raw ? Input::GetAxisRaw(axis) : Input::GetAxis(axis));
        }
        return values;
    }

    static std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(SUPERHERO_BINARY_DIR) / "test-output" / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. An existing file of that name is overwritten.
        std::ofstream(path) << text;
        return path;
    }
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops this helper before the loop could index past the shorter list; the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
    }
}

TEST_F(InputAxisTableTest, ButtonAxesRiseWithSensitivityFallWithGravityAndSnap) {
    // Horizontal: sensitivity 3 and gravity 3 units a second, snap on; 0.1 s frames move it 0.3 a frame.
    struct Case {
        const char* name;
        std::function<void(int)> feed;
        bool raw;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"holding d rises to 1 and stays",
         [](int f) {
             // Four steps of 0.3 would make 1.2, but the value is capped at 1.
             if (f == 1)
                 InputDriver::PressKey(KeyCode::D);
         },
         false,
         {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}},
        {"releasing falls back at gravity",
         [](int f) {
             if (f == 1)
                 InputDriver::PressKey(KeyCode::RightArrow);
             // Released before the third frame, so that frame already falls: 0.6 - 0.3 = 0.3, then
             // 0.
             if (f == 3)
                 InputDriver::ReleaseKey(KeyCode::RightArrow);
         },
         false,
         {0.3f, 0.6f, 0.3f, 0.0f, 0.0f}},
        {"the other way snaps through zero",
         [](int f) {
             if (f == 1)
                 InputDriver::PressKey(KeyCode::D);
             // Snap drops the value to zero as soon as the direction turns, so frame 3 reads 0 -
             // 0.3 = -0.3. Without it the axis would only have come down to 0.3.
             if (f == 3) {
                 InputDriver::ReleaseKey(KeyCode::D);
                 InputDriver::PressKey(KeyCode::A);
             }
         },
         false,
         {0.3f, 0.6f, -0.3f, -0.6f, -0.9f}},
        {"both directions at once give zero",
         [](int f) {
             // Opposite buttons cancel out, so there is no direction to move in.
             if (f == 1) {
                 InputDriver::PressKey(KeyCode::A);
                 InputDriver::PressKey(KeyCode::D);
             }
         },
         false,
         {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {"raw reads the buttons without smoothing",
         [](int f) {
             // Raw jumps straight to -1 in the frame of the press and back to 0 in the frame of
             // the release.
             if (f == 2)
                 InputDriver::PressKey(KeyCode::LeftArrow);
             if (f == 4)
                 InputDriver::ReleaseKey(KeyCode::LeftArrow);
         },
         true,
         {0.0f, -1.0f, -1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectValues(Run(5, c.feed, "Horizontal", c.raw), c.expected);
        // Lets go of all four keys whichever the case used, then clears the smoothed value and
        // runs a frame, so that neither a held key nor a leftover value shifts the next case.
        for (KeyCode key : {KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow}) {
            InputDriver::ReleaseKey(key);
        }
        Input::ResetInputAxes();
        Tick(kFrame);
    }
}

// Strength is the size of the value without its sign. The dead zone cuts small values to 0 but
// does not rescale larger ones: a stick at -0.5 reads as exactly 0.5 after the inversion.
TEST_F(InputAxisTableTest, TheStrongestEntryOfANameAnswersAndSticksHaveADeadZone) {
    // Vertical has a key entry and an inverted stick entry with dead zone 0.19.
    struct Case {
        const char* name;
        float stick;
        bool upKey;
        float expected;
    };
    const Case cases[] = {
        {"inside the dead zone", 0.1f, false, 0.0f},
        {"stick pushed down reads up: the stick's y is inverted", -0.5f, false, 0.5f},
        {"the key's value wins when it is larger", -0.5f, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputDriver::SetJoystickAxis(1, c.stick);
        if (c.upKey) {
            InputDriver::PressKey(KeyCode::UpArrow);
        }
        // The key climbs step by step, so it needs several frames to reach 1 and outweigh the
        // stick's 0.5.
        RunFrames(5, kFrame);
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.expected, 1e-5f);
        InputDriver::ReleaseKey(KeyCode::UpArrow);
        Input::ResetInputAxes();
        Tick(kFrame);
    }
}

TEST_F(InputAxisTableTest, DefaultsNameTheUsualAxes) {
    InputAxisTable table = InputAxisTable::CreateDefault();
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1", "Fire2",
                             "Fire3", "Jump", "Submit", "Cancel"}) {
        EXPECT_TRUE(table.HasAxis(name)) << name;
    }
    struct Case {
        const char* button;
        KeyCode key;
    };
    const Case cases[] = {
        {"Fire1", KeyCode::LeftControl}, {"Fire2", KeyCode::LeftAlt}, {"Fire3", KeyCode::LeftShift},
        {"Jump", KeyCode::Space},        {"Submit", KeyCode::Return}, {"Cancel", KeyCode::Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        InputDriver::PressKey(c.key);
        Tick();
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        // The up edge shows in the frame after the release is fed, hence the second Tick.
        InputDriver::ReleaseKey(c.key);
        Tick();
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        EXPECT_FALSE(Input::GetButton(c.button));
    }
}

TEST_F(InputAxisTableTest, AMissingNameIsReportedOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.0f);
        EXPECT_FALSE(Input::GetButtonDown("Throttle"));
    }
    // Three reads of each kind leave one message for the axis and one for the button; the two are
    // tracked apart even though they share a name.
    EXPECT_EQ(log().Count(LogLevel::Error, "axis 'Throttle' is not set up"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error, "button 'Throttle' is not set up"), 1);
    log().Clear();
}

TEST_F(InputAxisTableTest, ASettingsFileReplacesTheTable) {
    std::filesystem::path path = WriteFile("input.json", R"({"axes": [
        {"name": "Throttle", "positiveButton": "left shift", "negativeButton": "left ctrl",
         "gravity": 1, "sensitivity": 2, "dead": 0.05, "type": "KeyOrMouseButton"},
        {"name": "Yaw", "type": "JoystickAxis", "axis": 3, "invert": true}
    ]})");
    InputSystem::Get().SetAxisTable(InputAxisTable::LoadFromFile(path));
    // The file's axes take the place of the defaults and are not merged with them.
    EXPECT_FALSE(InputSystem::Get().GetAxisTable().HasAxis("Horizontal"));

    // Sensitivity 2 over frames of 0.1 s moves the axis by 0.2 a frame.
    ExpectValues(Run(
                     3,
                     [](int f) {
                         if (f == 1)
                             InputDriver::PressKey(KeyCode::LeftShift);
                     },
                     "Throttle"),
                 {0.2f, 0.4f, 0.6f});
    InputDriver::SetJoystickAxis(3, 0.75f);
    Tick();
    // The entry gives no sensitivity or dead zone, and the stick's 0.75 comes through at full size
    // with its sign turned.
    EXPECT_FLOAT_EQ(Input::GetAxis("Yaw"), -0.75f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(InputAxisTableTest, AMalformedFileLogsOneErrorAndKeepsTheDefaults) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "{\"axes\": [", "not valid JSON"},
        {"no axes array", R"({"axis": []})", "array \"axes\""},
        {"unknown key name", R"({"axes": [{"name": "Fly", "positiveButton": "hyperspace"}]})", "names no key"},
        {"unknown member", R"({"axes": [{"name": "Fly", "speed": 2}]})", "unknown member 'speed'"},
        {"nameless axis", R"({"axes": [{"positiveButton": "f"}]})", "has no name"},
        {"wrong type", R"({"axes": [{"name": "Fly", "gravity": "high"}]})", "'gravity' must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputAxisTable table = InputAxisTable::LoadFromFile(WriteFile("bad-input.json", c.text));
        // The count holds for one case because the log is cleared at the end of the loop; without
        // that the second case would see two errors.
        EXPECT_EQ(log().Count(LogLevel::Error), 1) << log().Dump();
        EXPECT_TRUE(log().HasError(c.reason)) << log().Dump();
        EXPECT_TRUE(table.HasAxis("Horizontal"));
        // One bad entry rejects the whole file, so the result is the default table without any
        // axis from the file.
        EXPECT_FALSE(table.HasAxis("Fly"));
        log().Clear();
    }
}

TEST_F(InputAxisTableTest, NoFileMeansTheDefaultsSilently) {
    InputAxisTable table = InputAxisTable::LoadFromFile(std::filesystem::path(SUPERHERO_BINARY_DIR) / "no-such.json");
    EXPECT_TRUE(table.HasAxis("Jump"));
    // No entry of any level, unlike a malformed file, which logs an error.
    EXPECT_EQ(log().Entries().size(), 0u);
}

}  // namespace
