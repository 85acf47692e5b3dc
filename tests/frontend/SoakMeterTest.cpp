/*
 * Feeds a soak meter made-up object and heap counts and checks the minutes it closes and its
 * verdict on growth. SampleMinutes plays a level function over time and collects what Add returns
 * when a minute closes. The verdict should follow a lasting rise after the first minute, not a
 * burst or a small step.
 */
#include "frontend/SoakMeter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

struct Level {
    std::size_t objects;
    std::size_t heapBytes;
};

// Samples every 5 s for `minutes` minutes, each from `level(seconds)`; returns every closed minute.
std::vector<SoakMeter::Minute> SampleMinutes(SoakMeter& meter, int minutes, const std::function<Level(double)>& level) {
    std::vector<SoakMeter::Minute> closed;
    // The end is included on purpose: the sample at exactly `minutes` * 60 s closes the last
    // minute and opens the next.
    for (double t = 0.0; t <= minutes * 60.0; t += 5.0) {
        Level at = level(t);
        if (auto minute = meter.Add({t, at.objects, at.heapBytes})) {
            closed.push_back(*minute);
        }
    }
    return closed;
}

TEST(SoakMeter, ClosesEachMinuteWithItsRange) {
    SoakMeter meter;
    std::vector<SoakMeter::Minute> minutes = SampleMinutes(meter, 3, [](double t) {
        // Samples fall on seconds 0, 5 and so on to 55 of a minute, so the count runs from 200 to
        // 255.
        return Level{static_cast<std::size_t>(200 + static_cast<int>(t) % 60), 10 * kMiB};
    });
    ASSERT_EQ(minutes.size(), 3u);
    EXPECT_EQ(minutes[1].index, 1);
    EXPECT_EQ(minutes[1].minObjects, 200u);
    EXPECT_EQ(minutes[1].maxObjects, 255u);
    EXPECT_EQ(minutes[1].maxHeapBytes, 10 * kMiB);
    EXPECT_FALSE(meter.HasGrown());
    // The sample at 180 s belongs to the fourth minute, index 3, which nothing has closed yet.
    ASSERT_TRUE(meter.GetOpenMinute().has_value());
    EXPECT_EQ(meter.GetOpenMinute()->index, 3);
}

TEST(SoakMeter, TellsGrowthFromPlay) {
    struct Case {
        const char* name;
        std::function<Level(double)> level;
        const char* growth;  // in the first minute that grew; nullptr for flat
    };
    const Case cases[] = {
        // The first minute fills the scene: what it does sets nothing.
        {"filling up in the first minute",
         [](double t) {
             return Level{t < 60 ? 10u : 300u, 20 * kMiB};
         },
         nullptr},
        {"flat",
         [](double) {
             return Level{300, 20 * kMiB};
         },
         nullptr},
        // Bursts lift a few samples of a minute, never its lowest.
        {"bursts",
         [](double t) {
             // Two of a minute's twelve samples, at seconds 0 and 30, jump to 900; the other ten
             // stay at 300.
             return Level{static_cast<int>(t) % 30 == 0 ? 900u : 300u, 20 * kMiB};
         },
         nullptr},
        {"within the allowance",
         [](double t) {
             // From the third minute on, 30 more objects and 15 MiB more heap, once and for good,
             // still count as flat.
             return Level{t < 120 ? 300u : 330u, t < 120 ? 20 * kMiB : 35 * kMiB};
         },
         nullptr},
        {"an object leak",
         [](double t) {
             // One object a second lifts the lowest count of a minute by 60 each time: 300, 360,
             // 420.
             return Level{300 + static_cast<std::size_t>(t), 20 * kMiB};
         },
         "objects grew"},
        {"a heap leak",
         [](double t) {
             // The heap gains 12,000,000 bytes a minute while the object count stays put, so only
             // the heap can be blamed.
             return Level{300, 20 * kMiB + static_cast<std::size_t>(t) * 200'000};
         },
         "heap grew"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoakMeter meter;
        std::vector<SoakMeter::Minute> minutes = SampleMinutes(meter, 6, c.level);
        std::string growth;
        // Keeps the text of the first minute that reports growth; it stays empty for a flat run
        // and doubles as the failure message.
        for (const SoakMeter::Minute& minute : minutes) {
            if (!minute.growth.empty()) {
                growth = minute.growth;
                break;
            }
        }
        if (c.growth == nullptr) {
            EXPECT_FALSE(meter.HasGrown()) << growth;
        } else {
            EXPECT_TRUE(meter.HasGrown());
            EXPECT_NE(growth.find(c.growth), std::string::npos) << growth;
        }
    }
}

}  // namespace
