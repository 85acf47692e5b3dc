#pragma once

#include "engine/core/Object.h"

namespace engine {

// A scene load spread over a few frames, so a loading bar can follow it. The scene manager owns it; hold it as a
// Ref (it stays until the next asynchronous load is asked for).
//
// The file is read and checked on the first frame, then progress climbs to 0.9 over the next frames. There it
// waits while allowSceneActivation is false; once allowed, the next frame swaps the scenes, progress reads 1 and
// isDone true. A file that fails to load ends the operation early (isDone, HasFailed) and keeps the current scene.
class AsyncOperation final : public Object {
public:
    // 0..0.9 while loading, 1 once the scene is active.
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    [[nodiscard]] bool HasFailed() const { return failed_; }

private:
    friend class SceneManager;

    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace engine
