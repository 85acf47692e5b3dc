#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;     // where the finger first touched
    Vector2 deltaPosition;   // moved since the last frame
    float deltaTime = 0.0f;  // seconds since the last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
