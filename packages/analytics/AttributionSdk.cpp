/*
 * Keeps one ad revenue recorder per engine. Each report goes three ways in turn: a call entry, a
 * full copy in memory, and a journal line built from its fields.
 */
#include "packages/analytics/AttributionSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "packages/analytics/AnalyticsJournal.h"

#include <memory>

using namespace engine;

AttributionSdk& AttributionSdk::Get() {
    Engine& engine = Engine::Current();
    if (AttributionSdk* sdk = engine.GetSystem<AttributionSdk>()) {
        return *sdk;
    }
    return engine.AddSystem(std::make_unique<AttributionSdk>());
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    calls_.push_back({"TrackAdRevenue", adRevenue.monetizationNetwork});
    trackedAdRevenue_.push_back(adRevenue);

    Value params = Value::MakeObject();
    params.Set("monetization_network", adRevenue.monetizationNetwork);
    // Stored as the enum's number, so AdMediation is written as 3; renumbering the enum changes
    // what journal lines mean.
    params.Set("mediation_network", static_cast<int>(adRevenue.mediationNetwork));
    params.Set("revenue", adRevenue.revenue);
    params.Set("currency", adRevenue.currency);
    // Extra pairs become keys beside the fixed ones, not a nested object.
    for (const auto& [name, value] : adRevenue.additionalParameters) {
        params.Set(name, value);
    }
    AnalyticsJournal::Get().Append("attribution", "ad_revenue", params);
}
