#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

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
// person reading the screen would. A full-screen house ad is closed with its close button after a second; a
// rewarded video is watched until it closes itself, so its reward comes.
//
// Besides taps it holds a button down, drags the on-screen stick, walks the hero to an object by steering the
// stick toward it (camera-relative, as a person would), holds a key or mouse button down (a desktop player's
// keyboard and mouse), waits, and says what it is about to do. The scripts themselves live in AutoplayScripts.
class AutoplayPlayer final : public engine::EngineSystem {
public:
    enum class StepKind { Tap, Hold, Drag, WalkTo, HoldKey, Wait, Note };

    struct Step {
        std::string scene;          // the active scene the step waits for
        std::string button;         // Tap, Hold: the button; Drag, WalkTo: the stick (a TouchJoystick's object)
        float delaySeconds = 1.0f;  // real seconds from the moment the step can be done
        StepKind kind = StepKind::Tap;
        engine::Vector2 drag;      // Drag: the finger's offset from where it went down, in screen pixels
        float holdSeconds = 0.0f;  // Hold, Drag, HoldKey: how long it stays down; Wait: how long to wait
        engine::KeyCode key = engine::KeyCode::None;  // HoldKey: the key (Mouse0 for the left mouse button)
        std::string target;                           // WalkTo: name or path of the object to walk to
        float arriveDistance = 2.0f;   // WalkTo: metres, on the ground plane, between the hero and the target
        float timeoutSeconds = 30.0f;  // WalkTo: gives up with a warning line after this long
        bool eachUntilGone = false;    // WalkTo: walks to every object of that name until none is left
        std::string text;              // Note: the line it prints
    };

    [[nodiscard]] static Step Tap(std::string scene, std::string button, float delaySeconds = 1.0f);
    [[nodiscard]] static Step Hold(std::string scene, std::string button, float holdSeconds, float delaySeconds = 1.0f);
    [[nodiscard]] static Step Drag(std::string scene, std::string stick, engine::Vector2 offset, float holdSeconds,
                                   float delaySeconds = 1.0f);
    [[nodiscard]] static Step WalkTo(std::string scene, std::string stick, std::string target,
                                     float arriveDistance = 2.0f, float timeoutSeconds = 30.0f);
    // Walks the hero onto each object named `target` in turn (the nearest first) until none is left, as a player
    // picks up the loot lying about; done at once when there is none. Gives up with a warning after the timeout.
    [[nodiscard]] static Step WalkToEach(std::string scene, std::string stick, std::string target,
                                         float arriveDistance = 0.5f, float timeoutSeconds = 20.0f);
    // Holds a key down for `holdSeconds` once the scene is up (and `delaySeconds` have passed).
    [[nodiscard]] static Step HoldKey(std::string scene, engine::KeyCode key, float holdSeconds,
                                      float delaySeconds = 1.0f);
    [[nodiscard]] static Step Wait(std::string scene, float seconds);
    // Prints "Autoplay: <text> at <time> s" once the scene is up, and goes straight on: what the script does next.
    [[nodiscard]] static Step Note(std::string scene, std::string text);

    static constexpr float kAdCloseSeconds = 1.0f;
    static constexpr int kFingerId = 9;

    [[nodiscard]] static std::vector<Step> GetStartUpRoadScript();
    // Adds a player with `script` to the engine (replacing the script of one already there).
    static AutoplayPlayer& Install(engine::Engine& engine, std::vector<Step> script);

    [[nodiscard]] bool IsFinished() const { return nextStep_ >= script_.size(); }
    // Taps done so far, by button name, in order (closed ads read "HouseAd/Close"; holds, drags and walks are
    // listed by their button or stick when the finger goes down, key holds by the key's name, "Key Mouse0").
    [[nodiscard]] const std::vector<std::string>& GetTaps() const { return taps_; }

    // After the scene manager, so a step sees the scene this frame runs in; before input, so a tap counts
    // this frame.
    [[nodiscard]] int GetPriority() const override { return kPriority; }
    void OnFrameStart() override;

    static constexpr int kPriority = -500;

    // The screen point a finger can tap the object at (its rect's centre, when that point reaches the object or
    // one of its children); empty when it is hidden, covered, or a button that is disabled or not interactable.
    [[nodiscard]] static std::optional<engine::Vector2> FindTapPoint(const engine::GameObject& object);

private:
    [[nodiscard]] bool TryCloseHouseAd(double now);
    void TryNextStep(double now);
    // Moves a finger that is down through the running step; true while the step still holds it.
    [[nodiscard]] bool StepHeldFinger(double now);
    [[nodiscard]] bool StepWalk(double now);
    void FinishStep();
    // The screen point a finger can tap the button at; empty when it is not there to tap.
    [[nodiscard]] static std::optional<engine::Vector2> FindTapPoint(const std::string& nameOrPath);
    // The stick push (screen pixels from its centre) that walks the hero toward `target`, seen from the main
    // camera; empty when the hero, the target or the camera is missing.
    [[nodiscard]] static std::optional<engine::Vector2> FindWalkPush(const engine::GameObject* goal,
                                                                     float arriveDistance, bool& arrived);
    // The walk's goal: the object named `target`, or with eachUntilGone the nearest active one of that name.
    [[nodiscard]] static const engine::GameObject* FindWalkGoal(const Step& step);
    [[nodiscard]] static bool IsTouchStep(StepKind kind);
    void PressFinger(const std::string& name, engine::Vector2 point);
    void PressKey(engine::KeyCode key);

    std::vector<Step> script_;
    std::size_t nextStep_ = 0;
    std::optional<double> readySince_;
    std::optional<double> adSince_;
    // A finger down: a tap lifts it the next frame, a hold, drag or walk when its step is over. A held key or
    // a wait also keeps its step running through fingerHeld_.
    bool fingerDown_ = false;
    bool fingerHeld_ = false;
    engine::Vector2 fingerStart_;
    double heldSince_ = 0.0;
    std::vector<std::string> taps_;
};
