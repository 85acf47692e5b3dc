/*
 * Passes window events on to InputDriver while remembering which keys and buttons are down, so
 * that OnFocusLost can release them without any event from the window. Mouse points go through
 * ToScreenPoint first. The left button drives two inputs, a mouse button and a touch, and
 * fingerDown_ pairs one BeginTouch with one EndTouch or CancelTouch.
 */
#include "engine/window/WindowInputFeed.h"

#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/window/SdlKeyMap.h"

namespace engine {

void WindowInputFeed::OnKey(std::int32_t sdlKeySymbol, bool down, bool repeat) {
    if (repeat) {
        return;
    }
    std::optional<KeyCode> key = TranslateSdlKey(sdlKeySymbol);
    if (!key) {
        return;
    }
    if (down) {
        heldKeys_.insert(*key);
        InputDriver::PressKey(*key);
        return;
    }
    heldKeys_.erase(*key);
    InputDriver::ReleaseKey(*key);
}

void WindowInputFeed::OnMouseButton(int button, bool down, Vector2 windowPoint) {
    // The index into heldButtons_ must be 0 to 4; for any other number the whole event is dropped,
    // its position included.
    if (button < 0 || button >= kMouseButtonCount) {
        return;
    }
    Vector2 point = ToScreenPoint(windowPoint);
    // Set before the press, so the button goes down at the click's point even if no move came
    // first.
    InputDriver::SetMousePosition(point);
    heldButtons_[static_cast<std::size_t>(button)] = down;
    if (down) {
        InputDriver::PressMouseButton(button);
    } else {
        InputDriver::ReleaseMouseButton(button);
    }
    if (button != 0) {
        return;
    }
    if (down && !fingerDown_) {
        InputDriver::BeginTouch(kMouseFingerId, point);
        fingerDown_ = true;
    } else if (!down && fingerDown_) {
        // Brings the touch to the release point before ending it.
        InputDriver::MoveTouch(kMouseFingerId, point);
        InputDriver::EndTouch(kMouseFingerId);
        fingerDown_ = false;
    }
}

void WindowInputFeed::OnMouseMove(Vector2 windowPoint) {
    Vector2 point = ToScreenPoint(windowPoint);
    InputDriver::SetMousePosition(point);
    if (fingerDown_) {
        InputDriver::MoveTouch(kMouseFingerId, point);
    }
}

void WindowInputFeed::OnMouseWheel(Vector2 notches) {
    InputDriver::ScrollMouse(notches);
}

void WindowInputFeed::OnFocusLost() {
    for (KeyCode key : heldKeys_) {
        InputDriver::ReleaseKey(key);
    }
    heldKeys_.clear();
    for (std::size_t i = 0; i < heldButtons_.size(); ++i) {
        if (heldButtons_[i]) {
            InputDriver::ReleaseMouseButton(static_cast<int>(i));
            heldButtons_[i] = false;
        }
    }
    if (fingerDown_) {
        InputDriver::CancelTouch(kMouseFingerId);
        fingerDown_ = false;
    }
}

Vector2 WindowInputFeed::ToScreenPoint(Vector2 windowPoint) {
    // On a screen 720 high, window y 700 becomes 20.
    return {windowPoint.x, static_cast<float>(Screen::height()) - windowPoint.y};
}

}  // namespace engine
