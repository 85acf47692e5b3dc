#pragma once

#include "engine/core/EngineSystem.h"
#include "packages/SdkCall.h"

#include <string>
#include <utility>
#include <vector>

// The attribution SDK's names for the mediation platform an ad revenue came through.
enum class MediationNetwork { Unknown = 0, HouseAds = 1, Custom = 2, AdMediation = 3 };

// One ad revenue report.
struct AttributionAdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Unknown;
    double revenue = 0.0;  // in `currency`
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;
};

// Our in-process attribution SDK: it takes ad revenue reports, records them and appends each to the analytics
// journal as an "ad_revenue" line.
class AttributionSdk final : public engine::EngineSystem {
public:
    // The SDK of the running engine; made on first use.
    [[nodiscard]] static AttributionSdk& Get();

    void TrackAdRevenue(const AttributionAdRevenue& adRevenue);

    [[nodiscard]] const std::vector<AttributionAdRevenue>& GetTrackedAdRevenue() const { return trackedAdRevenue_; }
    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const { return calls_; }

private:
    std::vector<AttributionAdRevenue> trackedAdRevenue_;
    std::vector<SdkCall> calls_;
};
