/*
 * Simulates an analytics SDK inside the engine. Initialize only stores its arguments and a due
 * time; OnFrameStart later finishes the job and reports the code through the config's callback.
 * The three Track methods share one pattern: note the call, keep a copy of the record, append a
 * journal line. They do not look at the initialisation state, so reports made before completion
 * are recorded too.
 */
#include "packages/analytics/SecondAnalyticsSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Settings.h"
#include "packages/analytics/AnalyticsJournal.h"

#include <memory>

using namespace engine;

namespace {
// Shared by the three Track methods, so their journal lines carry the same source name.
constexpr std::string_view kJournalName = "second_analytics";
}  // namespace

SecondAnalyticsSdk& SecondAnalyticsSdk::Get() {
    Engine& engine = Engine::Current();
    if (SecondAnalyticsSdk* sdk = engine.GetSystem<SecondAnalyticsSdk>()) {
        return *sdk;
    }
    SecondAnalyticsSdk& sdk = engine.AddSystem(std::make_unique<SecondAnalyticsSdk>());
    // Settings are read once, when the system is created, so a later Configure call replaces what
    // was loaded. Without a loaded value the defaults stand: 0.3 seconds and code 0.
    if (std::optional<Value> settings = Settings::Load("second_analytics_sdk")) {
        sdk.ApplySettings(*settings);
    }
    return sdk;
}

void SecondAnalyticsSdk::ApplySettings(const Value& settings) {
    // A value of the wrong type is skipped like an absent key, and the two keys are handled
    // independently.
    if (const Value* seconds = settings.Find("initSeconds"); seconds != nullptr && seconds->IsNumber()) {
        settings_.initSeconds = static_cast<float>(seconds->AsDouble());
    }
    if (const Value* code = settings.Find("initCode"); code != nullptr && code->IsInt()) {
        settings_.initCode = static_cast<int>(code->AsInt());
    }
}

void SecondAnalyticsSdk::PreInitialize(std::string_view appKey) {
    // The detail is left empty so that the app key stays out of the call record.
    calls_.push_back({"PreInitialize", ""});
    preInitialized_ = !appKey.empty();
}

void SecondAnalyticsSdk::Initialize(std::string_view appKey, SecondAnalyticsConfig config,
                                    const SecondAnalyticsRemoteConfig& remote) {
    calls_.push_back({"Initialize", ""});
    config_ = std::move(config);
    remoteConfig_ = remote;
    // The code is fixed here, so changing the settings while initialisation is pending does not
    // alter its result. A missing key still waits the full delay and then reports 101 through the
    // callback.
    initCode_ = appKey.empty() ? kMissingAppKeyCode : settings_.initCode;
    // With the default delay, a call at 10.0 seconds completes at the first frame start at or
    // after 10.3. A second call before then replaces the config, code and due time, and only one
    // completion follows.
    initDue_ = Time::realtimeSinceStartupAsDouble() + settings_.initSeconds;
    initPending_ = true;
}

void SecondAnalyticsSdk::TrackAdImpression(const AdImpressionRecord& impression) {
    calls_.push_back({"TrackAdImpression", impression.adPlatform});
    adImpressions_.push_back(impression);

    Value params = Value::MakeObject();
    params.Set("ad_platform", impression.adPlatform);
    params.Set("mediation_platform", impression.mediationPlatform);
    params.Set("ad_appid", impression.adAppId);
    params.Set("ad_id", impression.adId);
    params.Set("ad_type", impression.adType);
    // Passed on unscaled, per thousand impressions: an ecpm of 2.5 stands for 0.0025 for this one
    // impression.
    params.Set("ecpm", impression.ecpm);
    params.Set("currency", impression.currency);
    params.Set("rendered", impression.rendered);
    AnalyticsJournal::Get().Append(kJournalName, "ad_impression", params);
}

void SecondAnalyticsSdk::TrackAdClick(const AdClickRecord& click) {
    calls_.push_back({"TrackAdClick", click.adPlatform});
    adClicks_.push_back(click);

    Value params = Value::MakeObject();
    params.Set("ad_platform", click.adPlatform);
    params.Set("ad_type", click.adType);
    params.Set("ad_id", click.adId);
    params.Set("mediation_platform", click.mediationPlatform);
    params.Set("check_id", click.checkId);
    AnalyticsJournal::Get().Append(kJournalName, "ad_click", params);
}

// The pay status is not examined, so an entry in purchases_ does not by itself mean that the
// payment succeeded.
void SecondAnalyticsSdk::TrackPurchase(const PurchaseRecord& purchase) {
    calls_.push_back({"TrackPurchase", purchase.productId});
    purchases_.push_back(purchase);

    Value params = Value::MakeObject();
    params.Set("product_name", purchase.productName);
    params.Set("product_id", purchase.productId);
    params.Set("quantity", purchase.quantity);
    params.Set("currency", purchase.currency);
    params.Set("order_id", purchase.orderId);
    params.Set("fail_reason", purchase.failReason);
    params.Set("pay_status", purchase.payStatus);
    params.Set("pay_type", purchase.payType);
    params.Set("amount", purchase.amount);
    AnalyticsJournal::Get().Append(kJournalName, "purchase", params);
}

void SecondAnalyticsSdk::OnFrameStart() {
    if (!initPending_ || Time::realtimeSinceStartupAsDouble() < initDue_) {
        return;
    }
    // Cleared before the callback, so later frames return early and one Initialize gives at most
    // one completion.
    initPending_ = false;
    // Set before the callback runs, so the callback already sees the final IsInitialized answer.
    initialized_ = initCode_ == 0;
    if (config_.logEnabled) {
        Debug::Log("SecondAnalyticsSdk: initialisation finished with code {}", initCode_);
    }
    if (config_.onInitCompleted) {
        config_.onInitCompleted(initCode_);
    }
}
