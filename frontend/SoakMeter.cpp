/*
 * Groups samples of object count and heap size into minutes and flags a minute whose lowest
 * reading exceeds the ceiling taken from minute index 1. Add keeps one minute open and returns it
 * once a sample from a different minute arrives, so the last minute stays unreported until then.
 * Samples are expected in time order.
 */
#include "frontend/SoakMeter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// The larger allowance wins: with share 0.25 and fixed 100, a ceiling of 1000 gives 1250, but a
// ceiling of 100 gives 200.
[[nodiscard]] std::size_t WithAllowance(std::size_t ceiling, double share, std::size_t fixed) {
    auto byShare = static_cast<std::size_t>(std::ceil(static_cast<double>(ceiling) * share));
    return ceiling + std::max(byShare, fixed);
}

[[nodiscard]] double ToMiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

std::optional<SoakMeter::Minute> SoakMeter::Add(const Sample& sample) {
    int index = static_cast<int>(std::floor(std::max(sample.seconds, 0.0) / kMinuteSeconds));
    std::optional<Minute> closed;
    if (open_ && open_->index != index) {
        closed = open_;
        closed->growth = FindGrowth(*closed);
        grown_ = grown_ || !closed->growth.empty();
        // Index 0 is left out as a baseline. If no sample falls in minute 1, there is no ceiling
        // and no growth is reported.
        if (closed->index == 1) {
            ceiling_ = closed;
        }
        open_.reset();
    }
    if (!open_) {
        open_ = Minute{index, sample.objects, sample.objects, sample.heapBytes, sample.heapBytes, {}};
    } else {
        open_->minObjects = std::min(open_->minObjects, sample.objects);
        open_->maxObjects = std::max(open_->maxObjects, sample.objects);
        open_->minHeapBytes = std::min(open_->minHeapBytes, sample.heapBytes);
        open_->maxHeapBytes = std::max(open_->maxHeapBytes, sample.heapBytes);
    }
    return closed;
}

// Compares the minute's minimum with the ceiling's maximum, so a short spike does not count as
// growth; the whole minute must stay above the limit.
std::string SoakMeter::FindGrowth(const Minute& minute) const {
    if (!ceiling_ || minute.index <= ceiling_->index) {
        return {};
    }
    std::string growth;
    std::size_t objectLimit = WithAllowance(ceiling_->maxObjects, kObjectShare, kObjectAllowance);
    if (minute.minObjects > objectLimit) {
        growth = fmt::format("objects grew from at most {} in the second minute to at least {}", ceiling_->maxObjects,
                             minute.minObjects);
    }
    std::size_t heapLimit = WithAllowance(ceiling_->maxHeapBytes, kHeapShare, kHeapAllowanceBytes);
    if (minute.minHeapBytes > heapLimit) {
        growth += growth.empty() ? "" : "; ";
        growth += fmt::format("heap grew from at most {:.1f} MiB in the second minute to at least {:.1f} MiB",
                              ToMiB(ceiling_->maxHeapBytes), ToMiB(minute.minHeapBytes));
    }
    return growth;
}
