#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Watches a long run for growth: live objects and heap bytes, sampled a few times a minute. The second minute
// (when the scene has filled up) sets the ceiling; any later minute whose lowest sample is still above that
// ceiling, plus an allowance for what play does on its own (a burst of rockets, a cache filling), has grown.
// A leak lifts every sample of a minute, a busy moment only a few, so a minute's lowest sample is what counts.
class SoakMeter final {
public:
    struct Sample {
        double seconds = 0.0;  // game clock
        std::size_t objects = 0;
        std::size_t heapBytes = 0;
    };

    // The lowest and highest samples of one minute.
    struct Minute {
        int index = 0;  // 0 for the first minute of the run
        std::size_t minObjects = 0;
        std::size_t maxObjects = 0;
        std::size_t minHeapBytes = 0;
        std::size_t maxHeapBytes = 0;
        std::string growth;  // empty while flat; else what grew, for an error line
    };

    static constexpr double kMinuteSeconds = 60.0;
    // The allowance above the second minute's ceiling: the larger of a share of it and a fixed amount.
    static constexpr std::size_t kObjectAllowance = 25;
    static constexpr double kObjectShare = 0.10;
    static constexpr std::size_t kHeapAllowanceBytes = std::size_t{16} << 20;
    static constexpr double kHeapShare = 0.20;

    // Takes a sample; returns the minute it closes when it is the first sample of a later minute.
    [[nodiscard]] std::optional<Minute> Add(const Sample& sample);

    // The minute still open (its samples so far), if any sample was taken.
    [[nodiscard]] std::optional<Minute> GetOpenMinute() const { return open_; }
    [[nodiscard]] bool HasGrown() const { return grown_; }

private:
    [[nodiscard]] std::string FindGrowth(const Minute& minute) const;

    std::optional<Minute> open_;
    std::optional<Minute> ceiling_;  // the second minute, once closed
    bool grown_ = false;
};
