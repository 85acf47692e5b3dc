// Ad revenue reporting of AdsManagerWrapper: every paid impression goes to the analytics SDK, the attribution
// SDK and the second analytics SDK.
#include "services/AdsManagerWrapper.h"

#include "engine/core/Debug.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/analytics/AttributionSdk.h"
#include "packages/analytics/SecondAnalyticsSdk.h"
#include "services/Constant.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

// Passes ad impressions, ad clicks and purchases on to the analytics SDKs, and starts the second
// of them. A paid impression first has its format text mapped to an AdType; if that fails, none of
// the SDKs hears of it. Otherwise the same AdInfo is repacked for each SDK in turn, the first one
// only if Constant::analyticsInitialized is set. SE_Initialize starts the second SDK, which then
// receives the impression, click and purchase records.
constexpr std::string_view kCurrency = "USD";
constexpr std::string_view kMediationPlatform = "MEDIATION";
constexpr std::size_t kAppKeyLength = 16;

// Uppercase letters fail: sixteen characters from 0-9 and a-f pass, but a single 'A' makes the key
// malformed. The cast is needed because std::isdigit has undefined behaviour for a negative char.
bool IsWellFormedAppKey(std::string_view key) {
    return key.size() == kAppKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string_view GetAdTypeName(AdType type) {
    switch (type) {
        case AdType::Other: return "Other";
        case AdType::Rewarded_Video_Ads: return "Rewarded_Video_Ads";
        case AdType::Splash_Ads: return "Splash_Ads";
        case AdType::Interstitial_Ads: return "Interstitial_Ads";
        case AdType::Full_Screen_Videos: return "Full_Screen_Videos";
        case AdType::Banner_Ads: return "Banner_Ads";
        case AdType::Mrec_Ads: return "Mrec_Ads";
        case AdType::AppOpen_Ads: return "AppOpen_Ads";
        case AdType::NOAds: return "NOAds";
        case AdType::Ads: return "Ads";
    }
    // Reached only by a number cast to AdType that matches no enumerator.
    return "Other";
}

void AdsManagerWrapper::SE_Initialize() {
    Debug::Log("Wq >> Starting the second analytics SDK");
    // A malformed key gives a warning but does not stop the start-up. The message describes the
    // expected form and leaves the key itself out of the log.
    if (!IsWellFormedAppKey(SE_AppKey)) {
        Debug::LogWarning(
            "AdsManagerWrapper.SE_Initialize: the second analytics app key in the ads settings is not "
            "16 lowercase hexadecimal characters");
    }
    SecondAnalyticsSdk& sdk = SecondAnalyticsSdk::Get();
    sdk.PreInitialize(SE_AppKey);

    // The callback may arrive after this wrapper is gone, so it holds a Ref and resolves it when
    // called instead of capturing the raw pointer.
    Ref<AdsManagerWrapper> self(this);
    SecondAnalyticsConfig config;
    config.logEnabled = true;
    config.onInitCompleted = [self](int code) {
        if (AdsManagerWrapper* wrapper = self.Resolve()) {
            wrapper->initSuccessCallback(code);
        }
    };
    SecondAnalyticsRemoteConfig remote;
    remote.enabled = true;
    sdk.Initialize(SE_AppKey, std::move(config), remote);
}

void AdsManagerWrapper::initSuccessCallback(int code) {
    Debug::Log("Wq >> Second analytics SDK started with code {}", code);
}

// Spelling and case must match exactly: "rewarded" is lowercase while the other four are
// uppercase, so "REWARDED" or "Banner" gives no value. The remaining AdType values are never
// returned.
std::optional<AdType> AdsManagerWrapper::SolarAdType(std::string_view adFormat) {
    if (adFormat == "INTER") {
        return AdType::Interstitial_Ads;
    }
    if (adFormat == "rewarded") {
        return AdType::Rewarded_Video_Ads;
    }
    if (adFormat == "BANNER") {
        return AdType::Banner_Ads;
    }
    if (adFormat == "MREC") {
        return AdType::Mrec_Ads;
    }
    if (adFormat == "APPOPEN") {
        return AdType::AppOpen_Ads;
    }
    return std::nullopt;
}

void AdsManagerWrapper::OnAllAdsRevenuePaidEvent(std::string /*adUnitId*/, AdInfo adInfo) {
    // An unknown format is reported here and skipped, rather than failing inside the SDK's event dispatch.
    std::optional<AdType> adType = SolarAdType(adInfo.adFormat);
    // Leaving before the first report keeps the SDKs in step: an unmapped impression reaches none
    // of them, not just the one that needs the number.
    if (!adType) {
        Debug::LogError(
            "AdsManagerWrapper.OnAllAdsRevenuePaidEvent: Unsupported ad format: {}; the impression is "
            "not reported",
            adInfo.adFormat);
        return;
    }
    // This flag guards only the first report; the attribution and second analytics SDKs get the
    // impression either way.
    if (Constant::analyticsInitialized) {
        AnalyticsSdk::Get().LogEvent("ad_impression", {
                                                          {"ad_platform", std::string("AdMediation")},
                                                          {"ad_source", adInfo.networkName},
                                                          {"ad_unit_name", adInfo.adUnitIdentifier},
                                                          {"ad_format", adInfo.adFormat},
                                                          {"value", adInfo.revenue},
                                                          {"currency", std::string(kCurrency)},
                                                      });
    }

    AttributionAdRevenue adRevenue;
    adRevenue.monetizationNetwork = adInfo.networkName;
    adRevenue.mediationNetwork = MediationNetwork::AdMediation;
    adRevenue.revenue = adInfo.revenue;
    // The amount goes out as it came in AdInfo under this fixed currency label; no conversion is
    // done here.
    adRevenue.currency = kCurrency;
    // The format travels here as the SDK's own text, as in the first report, whereas the second
    // analytics SDK gets the AdType number.
    adRevenue.additionalParameters = {{"ad_unit", adInfo.adUnitIdentifier}, {"ad_type", adInfo.adFormat}};
    AttributionSdk::Get().TrackAdRevenue(adRevenue);
    Debug::Log("Wq >> Ad revenue of a {} impression from {}: {} {}", adInfo.adFormat, adInfo.networkName,
               adInfo.revenue, kCurrency);

    AdImpressionRecord impression;
    impression.adPlatform = adInfo.networkName;
    impression.mediationPlatform = kMediationPlatform;
    impression.adAppId = "ad_appid";
    impression.adId = adInfo.adUnitIdentifier;
    // The enum's numeric value leaves the game, 5 for a banner for example, so renumbering AdType
    // would change the meaning of the reports.
    impression.adType = static_cast<int>(*adType);
    // eCPM is the revenue per thousand impressions, while AdInfo carries that of a single one:
    // 0.002 becomes 2.0.
    impression.ecpm = adInfo.revenue * 1000.0;
    impression.currency = kCurrency;
    impression.rendered = true;
    Debug::Log("Ad Type ::::::::::::::::::::::::::{}", GetAdTypeName(*adType));
    SecondAnalyticsSdk::Get().TrackAdImpression(impression);
    Debug::Log("Track IAAAPP");
}

// The caller supplies the type number, and it is sent unchanged: adInfo.adFormat is not looked at,
// so SolarAdType plays no part and a click is sent even for an unmapped format.
void AdsManagerWrapper::trackAdClick(const AdInfo& adInfo, int format) {
    Debug::Log("Wq >> Tracking an ad click");
    AdClickRecord click;
    click.adPlatform = adInfo.networkName;
    click.adType = format;
    click.adId = adInfo.adUnitIdentifier;
    click.mediationPlatform = kMediationPlatform;
    click.checkId = "123";
    SecondAnalyticsSdk::Get().TrackAdClick(click);
}

void AdsManagerWrapper::trackIAP() {
    Debug::Log("Wq >> Tracking a sample purchase");
    PurchaseRecord purchase;
    purchase.productName = "product_name";
    purchase.productId = "product_id";
    purchase.quantity = 8;
    purchase.currency = kCurrency;
    purchase.orderId = "order_id";
    purchase.failReason = "fail_reason";
    purchase.payStatus = 0;
    purchase.payType = "wechat";
    purchase.amount = 9.9;
    SecondAnalyticsSdk::Get().TrackPurchase(purchase);
    Debug::Log("Track IAP");
}
