#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// A named button of the virtual-input layer, pressed and released by on-screen controls and code.
//
// Edges belong to the frame they happen in: a press during a frame reads as "went down" for the rest of that
// frame; a press between frames (a test, the window) belongs to the next frame. A press and a release inside
// one frame still read as a press that frame (held, went down and went up). The layer owns it; hold a Ref.
class VirtualButton final : public Object {
public:
    explicit VirtualButton(std::string name);

    // Pressing a held button changes nothing; releasing a button that is not held changes nothing.
    void Pressed();
    void Released();

    [[nodiscard]] bool GetButton() const;
    [[nodiscard]] bool GetButtonDown() const;
    [[nodiscard]] bool GetButtonUp() const;

private:
    bool pressed_ = false;
    int pressedFrame_ = -1;
    int releasedFrame_ = -1;
};

}  // namespace engine
