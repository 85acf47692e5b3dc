#pragma once

#include <string_view>

// The ad wrapper's trace points, in this order (stored as 32-bit integers). Names and spellings fixed by design.
enum class Ads_Events : int {
    Initializing, Initialized, LoadInterstitial, LoadRewardedAd, InterstitialAdLoaded, RewardedAdLoaded,
    ShowInterstitialAd, ShowRewardedAd, InterstitialAdWillDisplay, RewardedAdWillDisplay, SmallBannerWillDisplay,
    MediumBannerWillDisplay, InterstitialAdDisplayed, RewardedAdDisplayed, InterstitialAdNoInventory,
    RewardedAdNoInventory, RewardedAdStarted, RewardedAdReward, InterstitialAdClicked, RewardedAdClicked,
    InterstitialAdClosed, RewardedAdClosed, RewardedInterstitialAdClosed, AdaptersInitialized, AdaptersNotInitialized,
    LoadSmallBanner, LoadSmallAdaptiveBanner, LoadMediumBanner, ShowSmallBanner, ShowSmallAdaptiveBanner,
    ShowMediumBanner, SmallBannerLoaded, SmallAdaptiveBannerLoaded, MediumBannerLoaded, SmallBannerNoInventory,
    SmallAdaptiveBannerNoInventory, MediumBannerNoInventory, SmallBannerDisplayed, SmallAdaptiveBannerDisplayed,
    MediumBannerDisplayed, SmallBannerClicked, SmallAdaptiveBannerClicked, MediumBannerClicked, SmallBannerClosed,
    SmallAdaptiveBannerClosed, MediumBannerClosed, SmallBannerOflline, InterstialOffline, RewardOFline,
    AdapterNotReadyNoInternet, offlineInit, InterstitialAdFailedToShow, RewardedAdFailedToShow, InterstitialNotLoaded,
    RewardedAdNotLoaded, SmallBannerNotLoaded, MediumBannerNotLoaded, SmallBannerHide, MediumBannerHide,
    AppOpenLoadRequest, AppOpenLoaded, AppOpenNotLoaded, AppOpenClosed, AppOpenShowCall, AppOpenNoInventory,
    AppOpenDisplayed, AppOpenClicked, AppOpenFailedToShow, AppOpenWillDisplay,
};

// Where the ad wrapper's trace points go. Only the offline interstitial call reaches the log; the others are
// kept quiet on purpose, since a trace per ad event drowned everything else in the log.
class AdsLogsHelper final {
public:
    static void Logs(Ads_Events adEvent);
    // An empty hook for free-text traces.
    static void LogEvent(std::string_view text);
};
