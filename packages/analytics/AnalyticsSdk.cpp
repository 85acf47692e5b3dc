/*
 * Imitates an analytics service inside the process: it answers a dependency check after a delay
 * and records the events the game logs. The check's answer waits in a queue that OnFrameStart
 * drains, so callbacks run from the frame loop. LogEvent depends on the collection switch alone,
 * not on the check's result; the switch starts off, so SetAnalyticsCollectionEnabled(true) must
 * come before the first event that should be kept.
 */
#include "packages/analytics/AnalyticsSdk.h"

#include "engine/core/Engine.h"
#include "engine/scene/Settings.h"
#include "packages/analytics/AnalyticsJournal.h"

#include <memory>

using namespace engine;

namespace {

constexpr std::string_view kJournalName = "analytics";

Value ToValue(const AnalyticsParameter& parameter) {
    if (const std::string* text = std::get_if<std::string>(&parameter.value)) {
        return Value(*text);
    }
    if (const double* number = std::get_if<double>(&parameter.value)) {
        return Value(*number);
    }
    // The integer is the one alternative left, so this get cannot throw for a variant holding a
    // value.
    return Value(std::get<std::int64_t>(parameter.value));
}

}  // namespace

std::string_view GetDependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::Invalid: return "Invalid";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::PermissionDenied: return "PermissionDenied";
        case DependencyStatus::UpdateRequired: return "UpdateRequired";
        case DependencyStatus::Updating: return "Updating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached by a number without an enumerator, which the cast in ApplySettings lets in: a
    // setting of 42 is named "Unknown".
    return "Unknown";
}

AnalyticsSdk& AnalyticsSdk::Get() {
    Engine& engine = Engine::Current();
    if (AnalyticsSdk* sdk = engine.GetSystem<AnalyticsSdk>()) {
        return *sdk;
    }
    // Registered before its settings are read, so this block runs once per engine and later calls
    // return above.
    AnalyticsSdk& sdk = engine.AddSystem(std::make_unique<AnalyticsSdk>());
    if (std::optional<Value> settings = Settings::Load("analytics_sdk")) {
        sdk.ApplySettings(*settings);
    }
    return sdk;
}

// A value of the wrong type is treated like an absent key, so the setting keeps what it had.
void AnalyticsSdk::ApplySettings(const Value& settings) {
    if (const Value* seconds = settings.Find("dependencyCheckSeconds"); seconds != nullptr && seconds->IsNumber()) {
        settings_.dependencyCheckSeconds = static_cast<float>(seconds->AsDouble());
    }
    if (const Value* status = settings.Find("dependencyStatus"); status != nullptr && status->IsInt()) {
        settings_.dependencyStatus = static_cast<DependencyStatus>(status->AsInt());
    }
    if (const Value* fails = settings.Find("checkStartFails"); fails != nullptr && fails->IsBool()) {
        settings_.checkStartFails = fails->AsBool();
    }
}

// The call is recorded even when the check cannot start; in that case nothing is queued and the
// callback is dropped.
bool AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyCallback onMainThread) {
    calls_.push_back({"CheckAndFixDependenciesAsync", ""});
    if (settings_.checkStartFails) {
        return false;
    }
    // The status is copied now, so settings changed during the wait affect only later checks. With
    // 0.5 seconds and Missing set, the callback gets Missing even if Available is configured
    // meanwhile.
    pending_.Post(settings_.dependencyCheckSeconds,
                  [status = settings_.dependencyStatus, callback = std::move(onMainThread)] {
                      if (callback) {
                          callback(status);
                      }
                  });
    return true;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    calls_.push_back({"SetAnalyticsCollectionEnabled", enabled ? "true" : "false"});
    collectionEnabled_ = enabled;
}

void AnalyticsSdk::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    // Recorded ahead of the switch, so GetCalls also shows events that collection dropped, while
    // GetLoggedEvents and the journal do not.
    calls_.push_back({"LogEvent", std::string(name)});
    if (!collectionEnabled_) {
        return;
    }
    Value params = Value::MakeObject();
    for (const AnalyticsParameter& parameter : parameters) {
        params.Set(parameter.name, ToValue(parameter));
    }
    AnalyticsJournal::Get().Append(kJournalName, name, params);
    // The parameters are moved last because the loop above still reads them. Redaction happens
    // only in the journal, so this list keeps the values as passed.
    loggedEvents_.push_back({std::string(name), std::move(parameters)});
}

void AnalyticsSdk::OnFrameStart() {
    // A callback may start another check: it is answered on a later frame.
    pending_.RaiseDue();
}
