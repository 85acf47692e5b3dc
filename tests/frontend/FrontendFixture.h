#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace engine {
class GameObject;
}

class AdsManagerWrapper;

namespace testing_support {

// A fresh engine whose ad, analytics and purchase stand-ins run with fixed, quick timings and fill every
// request, an analytics journal in a temporary folder, and every process-wide flag of the services back at its
// start value (before and after the test).
class FrontendFixture : public EngineFixture {
protected:
    FrontendFixture();
    ~FrontendFixture() override;

    static constexpr float kSdkStartSeconds = 0.5f;
    static constexpr float kAdLoadSeconds = 1.0f;
    static constexpr float kAdShowSeconds = 5.0f;
    static constexpr float kDependencyCheckSeconds = 0.5f;

    // An ad wrapper on an object of its own whose SDK has started and whose small banner and MREC have loaded.
    AdsManagerWrapper& StartAdsWrapper();

private:
    static void ResetProcessFlags();

    TempFolder journalFolder_;
};

}  // namespace testing_support
