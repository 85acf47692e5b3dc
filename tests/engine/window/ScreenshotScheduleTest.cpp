/*
 * Feeds a running clock to ScreenshotSchedule and checks when it hands out a file path and which
 * number the path carries. TakeDue changes the schedule, so the calls have to come in clock order.
 */
#include "engine/window/ScreenshotSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(ScreenshotSchedule, TakesOnePicturePerIntervalNamedInOrder) {
    ScreenshotSchedule schedule(5.0, "shots");
    std::vector<std::string> written;
    // Sixty frames a second for twelve seconds, as sums of frame times.
    double clock = 0.0;
    for (int frame = 0; frame < 720; ++frame) {
        // The sum of 300 rounded frame times need not be exactly 5.0, yet the picture is expected
        // on frame 300 and not one later.
        clock += 1.0 / 60.0;
        if (auto file = schedule.TakeDue(clock)) {
            written.push_back(file->string() + " at " + std::to_string(frame + 1));
        }
    }
    EXPECT_EQ(written, (std::vector<std::string>{"shots/shot-0001.png at 300", "shots/shot-0002.png at 600"}));
}

TEST(ScreenshotSchedule, AFrameThatJumpsSeveralIntervalsTakesOnePicture) {
    ScreenshotSchedule schedule(1.0, "shots");
    EXPECT_FALSE(schedule.TakeDue(0.5).has_value());
    // 3.4 passes the marks at 1, 2 and 3 but yields one picture. The next is due at 4, on the
    // original grid, not at 4.4.
    EXPECT_TRUE(schedule.TakeDue(3.4).has_value());
    EXPECT_FALSE(schedule.TakeDue(3.9).has_value());
    std::optional<std::filesystem::path> next = schedule.TakeDue(4.0);
    ASSERT_TRUE(next.has_value());
    // Numbers count pictures taken, not intervals passed, so skipped marks leave no gap in the
    // names.
    EXPECT_EQ(next->filename(), "shot-0002.png");
    EXPECT_EQ(schedule.GetTakenCount(), 2);
}

}  // namespace
