#pragma once

#include "engine/core/Engine.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/frontend/RoadRecorder.h"

#include <string>

namespace testing_support {

// The start-up road on the manual clock at 60 frames a second, sampled by a recorder after every frame.
class RoadFixture : public FrontendFixture {
protected:
    static constexpr double kFrame = engine::Engine::kDefaultFrameSeconds;

    // Runs frames until the game time reaches `time`.
    void RunUntil(double time);
    // A finger down on the button one frame and up the next; the click lands on the second frame, whose game
    // time is returned.
    double TapButton(const std::string& nameOrPath);

    RoadRecorder road;
};

}  // namespace testing_support
