#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <string_view>

namespace engine {

// Feeds devices into the running engine's input: the window calls it from its event loop, tests call it between
// frames. Every change waits for the next input step and takes effect for that whole frame, in the order given;
// a press and a release given before the same frame read as a press that frame (down, held and up).
// Positions are screen pixels from the bottom-left corner.
class InputDriver final {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // A press and release in one frame.
    static void TapKey(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void SetMousePosition(Vector2 position);
    // Moves the mouse by a delta (what the window reports while the cursor is locked).
    static void MoveMouse(Vector2 delta);
    // Wheel notches; positive y scrolls up.
    static void ScrollMouse(Vector2 delta);
    // A game-pad stick axis (0 x, 1 y, ...), -1..1.
    static void SetJoystickAxis(int axis, float value);

    // A finger touches down, moves and lifts. A finger lifted in the frame it touched down ends a frame later.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    // Holds a named axis at a value whatever its buttons say, until cleared. Takes effect at once.
    static void SetAxis(std::string name, float value);
    static void ClearAxis(std::string_view name);
};

}  // namespace engine
