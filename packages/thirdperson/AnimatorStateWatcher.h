#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Animator;
}

// Watches the states an animator plays, so the controller can ask which tagged state a layer is in. It only
// answers while it listens: the owner registers it when its animator is ready and removes it on disable.
class AnimatorStateWatcher {
public:
    AnimatorStateWatcher() = default;
    explicit AnimatorStateWatcher(engine::Ref<engine::Animator> animator) : animator_(animator) {}

    void RegisterListener();
    void RemoveListener();

    [[nodiscard]] bool HasAnimator() const;
    [[nodiscard]] bool IsListening() const { return listening_; }
    // True when a layer's current state carries `tag`; false while not listening.
    [[nodiscard]] bool HasTag(std::string_view tag) const;

private:
    engine::Ref<engine::Animator> animator_;
    bool listening_ = false;
};
