#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Value.h"
#include "packages/DelayedEventQueue.h"
#include "packages/SdkCall.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The answer of the analytics SDK's dependency check. 0 means the SDK can run; every other value names why not.
enum class DependencyStatus {
    Available = 0,
    Disabled = 1,
    Invalid = 2,
    Missing = 3,
    PermissionDenied = 4,
    UpdateRequired = 5,
    Updating = 6,
    UnavailableOther = 7,
};

[[nodiscard]] std::string_view GetDependencyStatusName(DependencyStatus status);

// A typed event parameter: text, a double or an integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// How the stand-in behaves: read from assets/settings/analytics_sdk.json when made, set directly by tests.
struct AnalyticsSdkSettings {
    float dependencyCheckSeconds = 0.5f;  // real seconds until the dependency check answers
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool checkStartFails = false;  // the check cannot even be started
};

// Our in-process analytics SDK. It checks its dependencies asynchronously and answers on the main loop, takes
// a collection switch, and logs named events with typed parameters. Logged events are recorded and appended to
// the analytics journal while collection is on.
class AnalyticsSdk final : public engine::EngineSystem {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;

    // The SDK of the running engine; made on first use with the defaults above.
    [[nodiscard]] static AnalyticsSdk& Get();

    void Configure(const AnalyticsSdkSettings& settings) { settings_ = settings; }
    // Reads "dependencyCheckSeconds", "dependencyStatus" and "checkStartFails"; absent keys keep their value.
    void ApplySettings(const engine::Value& settings);
    [[nodiscard]] const AnalyticsSdkSettings& GetSettings() const { return settings_; }

    // Starts the check. `onMainThread` gets the answer on a later frame. False (and no answer ever) when the
    // check could not be started.
    [[nodiscard]] bool CheckAndFixDependenciesAsync(DependencyCallback onMainThread);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

    [[nodiscard]] bool IsCollectionEnabled() const { return collectionEnabled_; }
    // Events logged while collection was on, in order.
    [[nodiscard]] const std::vector<AnalyticsEvent>& GetLoggedEvents() const { return loggedEvents_; }
    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const { return calls_; }

    void OnFrameStart() override;

private:
    AnalyticsSdkSettings settings_;
    DelayedEventQueue pending_;
    std::vector<AnalyticsEvent> loggedEvents_;
    std::vector<SdkCall> calls_;
    bool collectionEnabled_ = false;
};
