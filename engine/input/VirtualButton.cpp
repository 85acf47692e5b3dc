#include "engine/input/VirtualButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The frame an edge made now belongs to: this one while a frame runs, else the next one.
int EdgeFrame() {
    Engine* engine = Engine::TryCurrent();
    bool inFrame = engine != nullptr && engine->IsInTick();
    return inFrame ? Time::frameCount() : Time::frameCount() + 1;
}

}  // namespace

VirtualButton::VirtualButton(std::string name) {
    SetName(std::move(name));
}

void VirtualButton::Pressed() {
    if (pressed_) {
        return;
    }
    pressed_ = true;
    pressedFrame_ = EdgeFrame();
}

void VirtualButton::Released() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    releasedFrame_ = EdgeFrame();
}

bool VirtualButton::GetButton() const {
    return pressed_ || pressedFrame_ == Time::frameCount();
}

bool VirtualButton::GetButtonDown() const {
    return pressedFrame_ == Time::frameCount();
}

bool VirtualButton::GetButtonUp() const {
    return releasedFrame_ == Time::frameCount();
}

}  // namespace engine
