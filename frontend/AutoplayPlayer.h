#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The scripted player of `--autoplay` headless runs. It taps buttons the way a finger would, through the input
// layer and the UI event system, so a button that is hidden, not interactable or covered (by the loading panel,
// by an ad) cannot be pressed: each step waits until its button can be tapped and then a little longer, as a
// person reading the screen would. A full-screen house ad is closed with its close button after a second.
//
// The default script goes down the start-up road: on the main menu it presses Play, then Next on the character
// selection screen, then Done, the final choice, which loads the game.
class AutoplayPlayer final : public engine::EngineSystem {
public:
    struct Step {
        std::string scene;    // the active scene the step waits for
        std::string button;   // name or path of the button to tap
        float delaySeconds = 1.0f;  // real seconds from the moment the button can be tapped
    };

    static constexpr float kAdCloseSeconds = 1.0f;
    static constexpr int kFingerId = 9;

    [[nodiscard]] static std::vector<Step> GetStartUpRoadScript();
    // Adds a player with `script` to the engine (replacing the script of one already there).
    static AutoplayPlayer& Install(engine::Engine& engine, std::vector<Step> script);

    [[nodiscard]] bool IsFinished() const { return nextStep_ >= script_.size(); }
    // Taps done so far, by button name, in order (closed ads read "HouseAd/Close").
    [[nodiscard]] const std::vector<std::string>& GetTaps() const { return taps_; }

    // After the scene manager, so a step sees the scene this frame runs in; before input, so a tap counts
    // this frame.
    [[nodiscard]] int GetPriority() const override { return kPriority; }
    void OnFrameStart() override;

    static constexpr int kPriority = -500;

private:
    [[nodiscard]] bool TryCloseHouseAd(double now);
    void TryNextStep(double now);
    // The screen point a finger can tap the button at; empty when it is not there to tap.
    [[nodiscard]] static std::optional<engine::Vector2> FindTapPoint(const std::string& nameOrPath);
    void Tap(const std::string& name, engine::Vector2 point);

    std::vector<Step> script_;
    std::size_t nextStep_ = 0;
    std::optional<double> readySince_;
    std::optional<double> adSince_;
    bool fingerDown_ = false;
    std::vector<std::string> taps_;
};
