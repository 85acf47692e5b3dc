#pragma once

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A fresh engine on the manual clock with a captured log. A test that leaves an error line it did not expect
// fails: call ExpectError (or log().Clear()) for the ones it provokes on purpose.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;
    void TearDown() override;

    [[nodiscard]] engine::Engine& GetEngine() { return *engine_; }
    [[nodiscard]] engine::World& GetWorld() { return engine_->GetWorld(); }
    [[nodiscard]] LogCapture& log() { return log_; }

    void Tick(double seconds = engine::Engine::kDefaultFrameSeconds) { engine_->Tick(seconds); }
    void RunFrames(int frames, double frameSeconds = engine::Engine::kDefaultFrameSeconds) {
        engine_->RunFrames(frames, frameSeconds);
    }
    void RunFor(double seconds, double frameSeconds = engine::Engine::kDefaultFrameSeconds) {
        engine_->RunFor(seconds, frameSeconds);
    }

    // Asserts an error line containing `fragment` was logged, and forgets the error lines logged so far.
    void ExpectError(std::string_view fragment);
    void ExpectWarning(std::string_view fragment);

private:
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
