#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Vector2.h"

#include <optional>
#include <string_view>
#include <vector>

namespace testing_support {

// Presses and drags on the UI the way a player does: a finger on the input layer, one frame per step, so the
// event system's rules (interactable, canvas groups, sort order, what covers what) all apply.
class UiDriver final {
public:
    explicit UiDriver(engine::Engine& engine, double frameSeconds = engine::Engine::kDefaultFrameSeconds);

    // Taps the centre of the active object with that name or path ("Canvas/Panel/Play"): a finger down one
    // frame, up the next. False when there is no such active object with a RectTransform.
    [[nodiscard]] bool PressButton(std::string_view nameOrPath);
    void TapAt(engine::Vector2 screenPoint);
    // A finger down at the first point, moved to each next point one frame apiece, lifted a frame after the
    // last. Needs at least one point.
    void Drag(const std::vector<engine::Vector2>& points);

    // The centre of an active object's rectangle in screen pixels.
    [[nodiscard]] static std::optional<engine::Vector2> FindScreenCentre(std::string_view nameOrPath);

private:
    engine::Engine& engine_;
    double frameSeconds_;
    int fingerId_ = 0;
};

}  // namespace testing_support
