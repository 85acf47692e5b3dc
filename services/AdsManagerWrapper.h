#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/ads/AdMediationSdk.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Value;
}  // namespace engine

// The kind of a paid ad impression, as the revenue reports name it.
enum class AdType : int {
    Other = 0,
    Rewarded_Video_Ads = 1,
    Splash_Ads = 2,
    Interstitial_Ads = 3,
    Full_Screen_Videos = 4,
    Banner_Ads = 5,
    Mrec_Ads = 6,
    AppOpen_Ads = 7,
    NOAds = 8,
    Ads = 9,
};

[[nodiscard]] std::string_view GetAdTypeName(AdType type);

enum class AdLoadingStatus : int { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

// The game's single front to the ad mediation SDK. Lives on an object of the first scene for the whole process
// (marked to survive scene loads) and is reached through Instance. It starts the SDK, keeps one load state per
// format, and offers load, show and hide for the small banner, a second banner, the MREC, the interstitial, the
// rewarded video and the app-open ad. Where no real banner or MREC has loaded it shows the game's own
// cross-promotion pictures instead. Every operation checks its own gates (format switches, SDK started, ads
// removed by purchase), so callers may call any of them at any time.
//
// The SDK key, the ad unit ids, the test devices and the second analytics SDK's app key come from
// assets/settings/ads.json at the creation step; they are never logged or shown. Log lines name an ad unit by
// its format only.
class AdsManagerWrapper final : public engine::Behaviour {
public:
    using RewardUserDelegate = std::function<void()>;

    // Process-wide state.
    static inline engine::Ref<AdsManagerWrapper> Instance;
    // Nothing in the game raises or subscribes it; kept for outside listeners. Main thread only.
    static inline engine::Event<> onInitializeEvent;
    static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus appOpenAdStatus = AdLoadingStatus::NotLoaded;
    // Set whenever the game itself sends the app to the background (its own full-screen ad, a store page, a
    // link): the next return to the game then skips its app-open ad.
    static inline bool ForeGroundedAD = false;
    // The reward callback of the rewarded video being shown; kept after the reward.
    static inline RewardUserDelegate NotifyReward;
    static inline bool InterstitialShowd = false;  // spelling fixed by design
    static inline bool RewardVideoShowed = false;

    // Settings (assets/settings/ads.json), not scene data.
    std::string SdkKey;
    std::string InterID;
    std::string RewardedID;
    std::string BannerID;
    std::string SecondBannerID;
    std::string RectBannerID;
    std::string AppOpenID;
    std::vector<std::string> TestDevices;  // passed to the SDK on a start-up retry only
    std::string SE_AppKey;                 // the second analytics SDK's app key: 16 lowercase hex digits

    // Design fields.
    bool IfCanTryToInitializeAgain = true;
    bool ADsDisable = false;  // read by callers: when set they make no ad call at all
    int retryAttemptIAD = 0;
    int retryAttempt = 0;
    bool isAdSdkInitiallized = false;  // spelling fixed by design
    bool isSBannerDisplayed = false;
    bool isMBannerDisplayed = false;
    bool isSmallBannerLoaded = false;   // never cleared once set
    bool isMediumBannerLoaded = false;  // never cleared once set
    bool isCP_MRec_Showing = false;
    bool isCP_SM_Showing = false;
    int CP_SM_lastShownIndex = -1;
    int CP_MRec_lastShownIndex = -1;
    int CP_Interstitial_lastShownIndex = -1;
    std::vector<engine::Ref<engine::GameObject>> CPSmallBanner;
    std::vector<engine::Ref<engine::GameObject>> CPMRec;
    std::vector<engine::Ref<engine::GameObject>> CPinter;
    engine::Ref<engine::GameObject> loadingscreen;
    engine::Ref<engine::GameObject> RewardLoadingPanel;

    // Start-up.
    void Initialize();
    // Starts the SDK again, at most once per 20 s (see cantryAgain).
    void ReTryToInitialize();
    void cantryAgain();

    // Format set-up: subscribes one format's handlers (once per wrapper) and requests its first load.
    void InitializeSmallBannerAds(AdViewPosition position);
    void InitializeMRecAds(AdViewPosition position);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAds();

    // Load, show and hide. Each does nothing unless its conditions hold.
    void LoadSmallBanner(AdViewPosition position);
    void LoadMediumBanner(AdViewPosition position);
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void ShowSmallBanner();
    void ShowMediumBanner();
    void ShowSecondBanner();
    void HideSmallBannerEvent();
    void HideSecondBanner();
    void HideMediumBanner();
    void ShowInterstitial();
    // `callback` runs when the video grants its reward; it is dropped when no video is ready.
    void ShowRewardedVideo(RewardUserDelegate callback);
    void ShowAppOpenAdIfReady();
    void showbannerAfterAppopen();

    [[nodiscard]] bool IsInterstitialAdReady() const;
    [[nodiscard]] bool IsRewardedAdReady() const;
    [[nodiscard]] bool IsSmallBannerReady() const { return isSmallBannerLoaded; }
    [[nodiscard]] bool IsMediumBannerReady() const { return isMediumBannerLoaded; }
    [[nodiscard]] bool IsAppOpenAdReady() const;
    // True once "RemoveAds" was bought: no banner, MREC, interstitial or app-open ad is loaded or shown.
    [[nodiscard]] bool AreAdsRemoved() const;
    // Shortens the wait of the open rewarded-video panel now that a video has loaded.
    void RewardVideoLoaded();

    // Cross-promotion fallback: the game's own pictures, scene objects switched on and off in turn.
    void ShowCrossPermotion_SmallBanner();
    void Hide_CP_SmallBanner();
    void ShowCrossPermotion_MediumBanner();
    void Hide_CP_MediumBanner();
    // Pauses the game (time scale 0) behind the panel until Close_CP_Interstitial.
    void ShowCrossPermotion_Interstitial();
    void HideAllBannersOn_CpInterstitial();
    void Close_CP_Interstitial(engine::Ref<engine::GameObject> panel);

    // Timed show sequences, bound in scene data: a loading overlay, the banners, an interstitial or a
    // cross-promotion panel, then the overlay comes down. The first two wait in game time, the last two in real
    // time. Several may run at once.
    void showintermainscene();
    void showinter();
    void showintermainscenerealtim();
    void showinterrealtime();

    // Rewarded-video panel, bound in scene data. With `ShowMediumBannerAfterVideo` the MREC steps aside for the
    // panel and comes back when its run ends.
    void ShowRewardVideo2x(bool ShowMediumBannerAfterVideo);
    void CloseRewardVideoNotification();

    // Revenue reporting: every paid impression goes to the analytics, attribution and second analytics SDKs.
    void SE_Initialize();
    void initSuccessCallback(int code);
    void OnAllAdsRevenuePaidEvent(std::string adUnitId, AdInfo adInfo);
    // The impression kind of the SDK's format text; empty for a text outside the mapping (exact, case-sensitive).
    [[nodiscard]] static std::optional<AdType> SolarAdType(std::string_view adFormat);
    void trackAdClick(const AdInfo& adInfo, int format);
    void trackIAP();

    static void Describe(engine::TypeTable<AdsManagerWrapper>& table);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class WaitClock { GameTime, RealTime };

    void ApplySettings(const engine::Value& settings);
    void CompleteStartUp();
    void OnSdkInitializedEvent(SdkConfiguration configuration);
    void OnSdkInitializedAfterRetryEvent(SdkConfiguration configuration);
    // True the first time for a format: its handlers are subscribed once, however often start-up completes.
    [[nodiscard]] bool TryMarkHandlersSet(AdFormat format);
    void ScheduleLoadRetry(std::string_view operation, int failures);

    engine::Routine ShowInterMainSceneRoutine(WaitClock clock);
    engine::Routine ShowInterRoutine(WaitClock clock);

    // SDK event handlers.
    void OnBannerAdLoadedEvent(std::string adUnitId, AdInfo adInfo);
    void OnBannerAdLoadFailedEvent(std::string adUnitId, ErrorInfo errorInfo);
    void OnBannerAdClickedEvent(std::string adUnitId, AdInfo adInfo);
    void OnMRecAdLoadedEvent(std::string adUnitId, AdInfo adInfo);
    void OnMRecAdLoadFailedEvent(std::string adUnitId, ErrorInfo errorInfo);
    void OnMRecAdClickedEvent(std::string adUnitId, AdInfo adInfo);
    void OnInterstitialLoadedEvent(std::string adUnitId, AdInfo adInfo);
    void OnInterstitialLoadFailedEvent(std::string adUnitId, ErrorInfo errorInfo);
    void OnInterstitialDisplayedEvent(std::string adUnitId, AdInfo adInfo);
    void OnInterstitialClickedEvent(std::string adUnitId, AdInfo adInfo);
    void OnInterstitialHiddenEvent(std::string adUnitId, AdInfo adInfo);
    void OnInterstitialDisplayFailedEvent(std::string adUnitId, ErrorInfo errorInfo, AdInfo adInfo);
    void OnRewardedAdLoadedEvent(std::string adUnitId, AdInfo adInfo);
    void OnRewardedAdLoadFailedEvent(std::string adUnitId, ErrorInfo errorInfo);
    void OnRewardedAdDisplayedEvent(std::string adUnitId, AdInfo adInfo);
    void OnRewardedAdClickedEvent(std::string adUnitId, AdInfo adInfo);
    void OnRewardedAdHiddenEvent(std::string adUnitId, AdInfo adInfo);
    void OnRewardedAdDisplayFailedEvent(std::string adUnitId, ErrorInfo errorInfo, AdInfo adInfo);
    void OnRewardedAdReceivedRewardEvent(std::string adUnitId, Reward reward, AdInfo adInfo);
    void OnAppOpenLoadedEvent(std::string adUnitId, AdInfo adInfo);
    void OnAppOpenLoadFailedEvent(std::string adUnitId, ErrorInfo errorInfo);
    void OnAppOpenDisplayedEvent(std::string adUnitId, AdInfo adInfo);
    void OnAppOpenClickedEvent(std::string adUnitId, AdInfo adInfo);
    void OnAppOpenHiddenEvent(std::string adUnitId, AdInfo adInfo);
    void OnAppOpenDisplayFailedEvent(std::string adUnitId, ErrorInfo errorInfo, AdInfo adInfo);

    std::array<bool, kAdFormatCount> handlersSet_{};
    bool isDuplicate_ = false;
};
