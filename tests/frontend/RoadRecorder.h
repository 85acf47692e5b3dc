#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// What a player sees change on the start-up road, with the game time it first showed: the active scene, the
// "FB_" analytics events, the MREC, a full-screen interstitial, the menu's loading panel and its first
// character model ("MREC on", "loading panel off", "scene GamePlay", "FB_MainMenu"). Sample it after every frame.
class RoadRecorder final {
public:
    struct Moment {
        std::string what;
        double time = 0.0;
    };

    void Sample();

    // The first moment named `what` at or after `notBefore`.
    [[nodiscard]] std::optional<double> FindAt(const std::string& what, double notBefore) const;
    [[nodiscard]] std::vector<std::string> GetOrder() const;

private:
    void Watch(const std::string& what, bool on, double now);

    std::map<std::string, bool> states_;
    std::vector<Moment> moments_;
    std::size_t eventsSeen_ = 0;
};

}  // namespace testing_support
