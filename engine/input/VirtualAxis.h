#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

// A named axis of the virtual-input layer that on-screen controls and code write and the game reads like a real
// axis. The layer owns it (CrossPlatformInputManager); hold it as a Ref, which reads empty once it is unregistered.
class VirtualAxis final : public Object {
public:
    explicit VirtualAxis(std::string name);

    // Sets the value; there is no smoothing, so GetValue and GetValueRaw read the same.
    void Update(float value);
    [[nodiscard]] float GetValue() const { return value_; }
    [[nodiscard]] float GetValueRaw() const { return value_; }
    // A short text form for log lines: "VirtualAxis(Horizontal)".
    [[nodiscard]] std::string ToString() const;

private:
    float value_ = 0.0f;
};

}  // namespace engine
