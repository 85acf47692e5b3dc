#include "engine/window/ScreenshotSchedule.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clock times are sums of frame times: a hair of tolerance keeps 5 s from being read as 4.9999999.
constexpr double kClockTolerance = 1e-6;
// Below this the schedule would take a picture every frame and then some; it is a slip, not a wish.
constexpr double kShortestInterval = 0.01;
}  // namespace

ScreenshotSchedule::ScreenshotSchedule(double everySeconds, std::filesystem::path folder)
    : everySeconds_(std::max(everySeconds, kShortestInterval)), folder_(std::move(folder)), nextDue_(everySeconds_) {}

std::optional<std::filesystem::path> ScreenshotSchedule::TakeDue(double clockSeconds) {
    if (clockSeconds + kClockTolerance < nextDue_) {
        return std::nullopt;
    }
    ++taken_;
    double passed = std::floor((clockSeconds + kClockTolerance) / everySeconds_);
    nextDue_ = (passed + 1.0) * everySeconds_;
    return folder_ / fmt::format("shot-{:04}.png", taken_);
}

}  // namespace engine
