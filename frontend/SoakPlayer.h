#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Vector2.h"
#include "frontend/SoakMeter.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The random player of `--soak` runs: from a seed, it taps whatever button can be tapped (the ones it has not
// tapped yet first, half the time), holds buttons down, drags the on-screen stick in random directions and
// pauses, through the input layer as a finger would, so panels open and close as a player opens and closes
// them. It keeps the ability charges topped up so every power stays in play, walks back into the gameplay scene
// by the menu buttons when a button leaves it, and starts the scene over every few minutes.
//
// A few times a minute it samples the live objects and the heap; at each minute's end it logs the minute's
// range, and an error line when a minute after the second has grown (see SoakMeter).
class SoakPlayer final : public engine::EngineSystem {
public:
    // Adds a player seeded with `seed` to the engine (reseeding one already there).
    static SoakPlayer& Install(engine::Engine& engine, std::uint32_t seed);

    // Buttons tapped so far and buttons seen tappable so far, by path ("PlayerCanvas/SprintButton").
    [[nodiscard]] const std::set<std::string>& GetTappedButtons() const { return tapped_; }
    [[nodiscard]] const std::set<std::string>& GetSeenButtons() const { return seen_; }
    [[nodiscard]] std::size_t GetActionCount() const { return actions_; }
    [[nodiscard]] const SoakMeter& GetMeter() const { return meter_; }

    // Where the autoplay player runs: after the scene manager, before input.
    [[nodiscard]] int GetPriority() const override { return kPriority; }
    void OnFrameStart() override;
    void OnFrameEnd() override;

    static constexpr int kPriority = -500;
    static constexpr int kFingerId = 8;
    static constexpr double kSampleSeconds = 5.0;
    static constexpr double kTopUpSeconds = 1.0;
    // The scene is loaded afresh this often (game clock).
    static constexpr double kStartOverSeconds = 240.0;
    // A charge below this is topped up to kTopUpCharges.
    static constexpr int kTopUpBelow = 3;
    static constexpr int kTopUpCharges = 20;
    static constexpr const char* kStick = "PlayerCanvas/Joystick";

private:
    enum class ActionKind { None, Tap, Hold, Drag, Wait };

    void StartNextAction(double now);
    void StartTap(engine::GameObject& button, engine::Vector2 point, double now);
    void StartDrag(engine::Vector2 point, double now);
    // Keeps the running action going; false once it is over.
    [[nodiscard]] bool StepAction(double now);
    [[nodiscard]] engine::GameObject* PickButton(engine::Vector2& point);
    void TopUpCharges();
    void TakeSample(double now);
    void StartOver();

    engine::RandomStream random_;
    ActionKind action_ = ActionKind::None;
    double actionEnds_ = 0.0;
    bool fingerDown_ = false;
    engine::Vector2 fingerStart_;
    engine::Vector2 drag_;
    std::size_t actions_ = 0;
    std::set<std::string> tapped_;
    std::set<std::string> seen_;
    double nextSample_ = 0.0;
    double nextTopUp_ = 0.0;
    double nextReload_ = kStartOverSeconds;
    std::string lastUntapped_;
    SoakMeter meter_;
};
