#pragma once

#include "tests/engine/store/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A fresh engine whose platform stand-ins run with fixed, quick timings (no randomness), an analytics journal in
// a temporary folder, and every process-wide flag of the services back at its start value.
class ServicesFixture : public EngineFixture {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    [[nodiscard]] const TempFolder& GetDataFolder() const { return dataFolder_; }

    static constexpr float kSdkStartSeconds = 0.5f;
    static constexpr float kAdLoadSeconds = 1.0f;
    static constexpr float kAdShowSeconds = 5.0f;
    static constexpr float kDependencyCheckSeconds = 0.5f;

private:
    static void ResetProcessFlags();

    TempFolder dataFolder_;
};

}  // namespace testing_support
