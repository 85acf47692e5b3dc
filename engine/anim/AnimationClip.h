#pragma once

#include "engine/anim/WrapMode.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {

// A call made by name on the animating object when a clip's playback passes a point of it.
struct AnimationEvent {
    float normalizedTime = 0.0f;  // 0 = the clip's start, 1 = its end
    std::string functionName;     // an operation registered by a component of the animating object
    Argument argument;            // none, or one int, float, bool or string
};

// A named piece of animation as far as the game can see it: a length, a wrap mode and timed events. No pose
// data: the window may draw a pose later, the game only needs the timing.
//
// Asset files `assets/animations/<Name>.json`: {"length": 1.2, "wrapMode": "Once", "frameRate": 30,
// "events": [{"time": 0.5, "function": "Hit", "argument": 2}]} (event times normalized). Animator controllers
// make one clip per state themselves.
class AnimationClip final : public Object {
public:
    float length = 1.0f;  // seconds at speed 1
    float frameRate = 30.0f;
    WrapMode wrapMode = WrapMode::Default;

    // Keeps the events sorted by time; of equal times the first added fires first.
    void AddEvent(AnimationEvent event);
    void ClearEvents() { events_.clear(); }
    [[nodiscard]] const std::vector<AnimationEvent>& GetEvents() const { return events_; }

    [[nodiscard]] bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
