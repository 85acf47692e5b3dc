#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// When the numbered screenshots of `--screenshot-every` fall due: every `everySeconds` of the clock (the first
// one `everySeconds` in), one picture at most per frame, named shot-0001.png, shot-0002.png, ... in `folder`.
// A frame that jumps over several due times takes one picture and the schedule moves on past it.
class ScreenshotSchedule final {
public:
    ScreenshotSchedule(double everySeconds, std::filesystem::path folder);

    // The file to write now, when a picture is due at `clockSeconds`; nothing otherwise.
    [[nodiscard]] std::optional<std::filesystem::path> TakeDue(double clockSeconds);
    [[nodiscard]] int GetTakenCount() const { return taken_; }

private:
    double everySeconds_;
    std::filesystem::path folder_;
    double nextDue_;
    int taken_ = 0;
};

}  // namespace engine
