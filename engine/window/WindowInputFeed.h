#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <cstdint>
#include <set>

namespace engine {

// Turns what the window reports (keys by SDL symbol, mouse in window pixels from the top-left corner) into the
// running engine's input through InputDriver: keys, mouse position, buttons and wheel, and the left button as a
// finger as well, so the on-screen controls made for touch (the stick, the ability buttons) work by mouse.
// Key repeats are dropped: a held key is one press. Losing focus lets go of everything held, so no key sticks.
class WindowInputFeed final {
public:
    // The finger the left mouse button plays. The scripted player uses another, so both can act at once.
    static constexpr int kMouseFingerId = 0;

    void OnKey(std::int32_t sdlKeySymbol, bool down, bool repeat);
    // Mouse button numbers as Input counts them: 0 left, 1 right, 2 middle.
    void OnMouseButton(int button, bool down, Vector2 windowPoint);
    void OnMouseMove(Vector2 windowPoint);
    // Wheel notches; positive y scrolls up.
    void OnMouseWheel(Vector2 notches);
    void OnFocusLost();

    // Window pixels (top-left origin) to the engine's screen pixels (bottom-left origin), on the current Screen.
    [[nodiscard]] static Vector2 ToScreenPoint(Vector2 windowPoint);

private:
    static constexpr int kMouseButtonCount = 5;

    std::set<KeyCode> heldKeys_;
    std::array<bool, kMouseButtonCount> heldButtons_{};
    bool fingerDown_ = false;
};

}  // namespace engine
