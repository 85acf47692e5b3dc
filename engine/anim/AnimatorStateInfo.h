#pragma once

#include <string_view>

namespace engine {

// A snapshot of one playing state of an animator layer: valid as a value, it does not follow later changes.
// A layer with no such state (no next state outside a transition) gives the all-zero info.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // StringToHash("Layer.State")
    int shortNameHash = 0;  // StringToHash("State")
    int tagHash = 0;        // StringToHash(tag); 0 for no tag
    // Lengths played so far: 0.5 halfway through the first pass, 2.25 a quarter into the third loop. A clip that
    // does not loop keeps counting past 1 while its state lasts.
    float normalizedTime = 0.0f;
    float length = 0.0f;           // seconds of one pass at speed 1
    float speed = 0.0f;            // the state's own speed
    float speedMultiplier = 1.0f;  // its speed parameter's value (1 without one)
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    [[nodiscard]] bool IsName(std::string_view name) const;
    [[nodiscard]] bool IsTag(std::string_view tag) const;
};

}  // namespace engine
