/*
 * Turns presses and drags into touches on the input layer and runs a frame after each change, so
 * the UI sees every step. The gestures share one finger id, and each lifts the finger before it
 * returns.
 */
#include "tests/support/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace testing_support {

UiDriver::UiDriver(engine::Engine& engine, double frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {}

bool UiDriver::PressButton(std::string_view nameOrPath) {
    std::optional<engine::Vector2> centre = FindScreenCentre(nameOrPath);
    // False means that no touch was sent and no frame ran; true means only that the tap was sent.
    if (!centre) {
        return false;
    }
    TapAt(*centre);
    return true;
}

void UiDriver::TapAt(engine::Vector2 screenPoint) {
    engine::InputDriver::BeginTouch(fingerId_, screenPoint);
    engine_.Tick(frameSeconds_);
    engine::InputDriver::EndTouch(fingerId_);
    engine_.Tick(frameSeconds_);
}

void UiDriver::Drag(const std::vector<engine::Vector2>& points) {
    // Stops before front(), which is undefined on an empty vector.
    if (points.empty()) {
        ADD_FAILURE() << "UiDriver.Drag needs at least one point";
        return;
    }
    engine::InputDriver::BeginTouch(fingerId_, points.front());
    engine_.Tick(frameSeconds_);
    // Point 0 was the touch-down, so three points take four frames: down, two moves, up.
    for (std::size_t i = 1; i < points.size(); ++i) {
        engine::InputDriver::MoveTouch(fingerId_, points[i]);
        engine_.Tick(frameSeconds_);
    }
    engine::InputDriver::EndTouch(fingerId_);
    engine_.Tick(frameSeconds_);
}

std::optional<engine::Vector2> UiDriver::FindScreenCentre(std::string_view nameOrPath) {
    engine::GameObject* object = engine::GameObject::Find(nameOrPath);
    const engine::RectTransform* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->GetScreenRect().center();
}

}  // namespace testing_support
