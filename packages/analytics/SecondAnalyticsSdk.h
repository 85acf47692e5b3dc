#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Value.h"
#include "packages/SdkCall.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Start-up configuration of the second analytics SDK. Every item defaults to off.
struct SecondAnalyticsConfig {
    bool logEnabled = false;
    bool debugModeEnabled = false;
    bool isGdprArea = false;
    bool isCoppaEnabled = false;
    bool isKidsAppEnabled = false;
    bool reportOn2G = false;
    bool delayDeepLinkEnabled = false;
    int waitingIntervalSeconds = 0;
    std::function<void(int)> onInitCompleted;       // called with 0 on success, else an error code
    std::function<void(int)> onAttributionSuccess;  // never called by the stand-in
};

struct SecondAnalyticsRemoteConfig {
    bool enabled = false;
};

// One paid ad impression.
struct AdImpressionRecord {
    std::string adPlatform;  // the ad network that served it
    std::string mediationPlatform;
    std::string adAppId;
    std::string adId;  // the ad unit
    int adType = 0;
    double ecpm = 0.0;  // revenue per thousand impressions
    std::string currency;
    bool rendered = false;
    std::string checkId;  // empty: none
};

struct AdClickRecord {
    std::string adPlatform;
    int adType = 0;
    std::string adId;
    std::string mediationPlatform;
    std::string checkId;
};

struct PurchaseRecord {
    std::string productName;
    std::string productId;
    int quantity = 0;
    std::string currency;
    std::string orderId;
    std::string failReason;
    int payStatus = 0;
    std::string payType;
    double amount = 0.0;
};

// How the stand-in behaves: read from assets/settings/second_analytics_sdk.json when made, set by tests.
struct SecondAnalyticsSdkSettings {
    float initSeconds = 0.3f;  // real seconds from Initialize to its completion callback
    int initCode = 0;          // the code the completion reports; 0 is success
};

// Our in-process second analytics SDK: pre-initialisation and initialisation with an app key, an init-completed
// callback delivered on the main loop, and ad impression, ad click and purchase tracking. Each report is
// recorded and appended to the analytics journal. The app key is checked for presence only and never written.
class SecondAnalyticsSdk final : public engine::EngineSystem {
public:
    static constexpr int kMissingAppKeyCode = 101;

    // The SDK of the running engine; made on first use.
    [[nodiscard]] static SecondAnalyticsSdk& Get();

    void Configure(const SecondAnalyticsSdkSettings& settings) { settings_ = settings; }
    // Reads "initSeconds" and "initCode"; absent keys keep their value.
    void ApplySettings(const engine::Value& settings);

    void PreInitialize(std::string_view appKey);
    void Initialize(std::string_view appKey, SecondAnalyticsConfig config, const SecondAnalyticsRemoteConfig& remote);
    void TrackAdImpression(const AdImpressionRecord& impression);
    void TrackAdClick(const AdClickRecord& click);
    void TrackPurchase(const PurchaseRecord& purchase);

    [[nodiscard]] bool IsPreInitialized() const { return preInitialized_; }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] const SecondAnalyticsConfig& GetConfig() const { return config_; }
    [[nodiscard]] const SecondAnalyticsRemoteConfig& GetRemoteConfig() const { return remoteConfig_; }
    [[nodiscard]] const std::vector<AdImpressionRecord>& GetAdImpressions() const { return adImpressions_; }
    [[nodiscard]] const std::vector<AdClickRecord>& GetAdClicks() const { return adClicks_; }
    [[nodiscard]] const std::vector<PurchaseRecord>& GetPurchases() const { return purchases_; }
    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const { return calls_; }

    void OnFrameStart() override;

private:
    SecondAnalyticsSdkSettings settings_;
    SecondAnalyticsConfig config_;
    SecondAnalyticsRemoteConfig remoteConfig_;
    std::vector<AdImpressionRecord> adImpressions_;
    std::vector<AdClickRecord> adClicks_;
    std::vector<PurchaseRecord> purchases_;
    std::vector<SdkCall> calls_;
    double initDue_ = 0.0;
    int initCode_ = 0;
    bool initPending_ = false;
    bool preInitialized_ = false;
    bool initialized_ = false;
};
