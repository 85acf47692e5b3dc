#pragma once

// Side-by-side measuring for benchmarks whose goal is a ratio: the sides run in turn, round after round, in one
// process, so drift in clock speed or cache state falls on both alike; the figure is the ratio of their medians.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

// Seconds one call of `work` takes.
template <typename Work>
double TimeOnce(Work&& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

inline double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    std::size_t middle = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(middle), samples.end());
    double upper = samples[middle];
    if (samples.size() % 2 == 1) {
        return upper;
    }
    double lower = *std::max_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) * 0.5;
}

// The median seconds of each side over `rounds` interleaved rounds. Each side returns the seconds of its own
// timed part (so it may set up and tear down outside it).
struct SideBySide {
    double first = 0.0;
    double second = 0.0;
    // second / first: how many times the first side's cost the second side takes.
    [[nodiscard]] double Ratio() const { return first > 0.0 ? second / first : 0.0; }
};

inline SideBySide MeasureSideBySide(int rounds, const std::function<double()>& first,
                                    const std::function<double()>& second) {
    std::vector<double> a;
    std::vector<double> b;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which side goes first, so neither always runs on a warm (or cold) cache.
        if (round % 2 == 0) {
            a.push_back(first());
            b.push_back(second());
        } else {
            b.push_back(second());
            a.push_back(first());
        }
    }
    return {Median(std::move(a)), Median(std::move(b))};
}

}  // namespace bench
