#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

#include <string>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace testing_support {

// Builds UI in code for tests: a screen-space canvas, and elements placed by anchors under a parent.
struct UiElementDef {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100.0f, 100.0f};
};

engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
// A game object with a RectTransform laid out by `def`, under `parent`.
engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent, const UiElementDef& def = {});
engine::RectTransform& RectOf(engine::GameObject& object);

}  // namespace testing_support
