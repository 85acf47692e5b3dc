/*
 * Drives the game one frame at a time and samples the recorder after each, so both helpers leave
 * `road` up to date for the test's lookups.
 */
#include "tests/frontend/RoadFixture.h"

#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace testing_support {

void RoadFixture::RunUntil(double time) {
    // The 1e-9 slack keeps a clock that rounding left just short of `time` from running an extra
    // frame.
    while (engine::Time::timeAsDouble() + 1e-9 < time) {
        Tick(kFrame);
        road.Sample();
    }
}

double RoadFixture::TapButton(const std::string& nameOrPath) {
    constexpr int kFinger = 1;
    std::optional<engine::Vector2> centre = UiDriver::FindScreenCentre(nameOrPath);
    EXPECT_TRUE(centre.has_value()) << nameOrPath << " is not on screen";
    engine::InputDriver::BeginTouch(kFinger, centre.value_or(engine::Vector2()));
    Tick(kFrame);
    road.Sample();
    engine::InputDriver::EndTouch(kFinger);
    Tick(kFrame);
    road.Sample();
    return engine::Time::timeAsDouble();
}

}  // namespace testing_support
