#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <functional>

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
    static constexpr float kSecondSdkStartSeconds = 0.3f;
    static constexpr float kPurchasingStartSeconds = 0.5f;
    static constexpr float kPurchaseSeconds = 1.0f;

    // Ticks until `condition` holds; returns the real seconds that took, or -1 after `maxSeconds` without it.
    double RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    static void ResetProcessFlags();

    TempFolder dataFolder_;
};

}  // namespace testing_support
