#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// What the event system knows about one pointer (a finger or a mouse button) while it sends pointer and drag
// events. Positions are screen pixels from the bottom-left corner. Handlers get it for the length of the call.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    int pointerId = kMouseLeftId;  // a touch's finger id, or one of the mouse ids
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;           // moved since the last frame
    Vector2 pressPosition;   // where it went down
    int clickCount = 0;      // 2 for a second press soon after the first on the same object
    float clickTime = 0.0f;  // real time of the last press
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn the threshold off
    bool eligibleForClick = false;
    Ref<GameObject> pointerPress;     // the object that took the press (its down handler, or its click handler)
    Ref<GameObject> rawPointerPress;  // the object that was hit
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
