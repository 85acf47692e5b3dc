/*
 * Starts the ad mediation SDK and runs the loading, showing and hiding of banners, interstitials
 * and rewarded videos. Awake claims the single instance and reads the ids, Start begins the SDK
 * start-up, and its completion event sets isAdSdkInitiallized, on which the load methods depend.
 * For each format a status field keeps a second request from going out while one is loading, and
 * the SDK's events move that status on. Interstitials and rewarded videos load again after closing
 * and retry failed loads with growing delays; banners fall back to a cross-promotion until theirs
 * is loaded.
 */
#include "services/AdsManagerWrapper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/net/Reachability.h"
#include "engine/scene/Settings.h"
#include "engine/store/PlayerPrefs.h"
#include "packages/analytics/AnalyticsJournal.h"
#include "services/AdsLogsHelper.h"
#include "services/Constant.h"
#include "services/Lumeq_AdIDs.h"
#include "services/Reward_Video_Loading.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kRetryGateSeconds = 20.0f;
constexpr int kMaxBackOffExponent = 6;
constexpr float kSecondBannerWidth = 300.0f;
constexpr std::string_view kAdsSettings = "ads";

// A key that is missing or holds something other than a string leaves `out` as it was, so the
// settings may name just the values they override.
void ReadString(const Value& settings, std::string_view key, std::string& out) {
    if (const Value* value = settings.Find(key); value != nullptr && value->IsString()) {
        out = value->AsString();
    }
}

}  // namespace

void AdsManagerWrapper::Awake() {
    AdsManagerWrapper* live = Instance.Resolve();
    if (live != nullptr && live != this) {
        // Start checks this flag, so a second copy that is already marked for destruction does not
        // start the SDK again.
        isDuplicate_ = true;
        Object::Destroy(Ref<Object>(&GetGameObject()));
        return;
    }
    Instance = Ref<AdsManagerWrapper>(this);
    Object::DontDestroyOnLoad(Ref<Object>(&GetGameObject()));
    // Every device we ship to has the memory for ads; the quality level is the renderer's business.
    Debug::Log("Wq >> System Memory is greater than 2048, Showing Ads");
    // Read here rather than in Start, because Initialize passes SdkKey on and the ids must be in
    // place before the first load. Without settings the members keep the values they have.
    if (std::optional<Value> settings = Settings::Load(kAdsSettings)) {
        ApplySettings(*settings);
    }
}

void AdsManagerWrapper::Start() {
    if (isDuplicate_) {
        return;
    }
    if (!Reachability::IsOnline()) {
        Constant::LogDesignEvent("User_Without_Internet");
    }
    // Initialize checks the connection again and gives up when offline, whereas SE_Initialize is
    // called either way.
    Initialize();
    SE_Initialize();
}

// Offline, this returns before subscribing or starting anything. A later start then comes through
// ReTryToInitialize, which ShowInterstitial calls while the SDK is not up.
void AdsManagerWrapper::Initialize() {
    AdsLogsHelper::Logs(Ads_Events::Initializing);
    if (!Reachability::IsOnline()) {
        AdsLogsHelper::Logs(Ads_Events::AdapterNotReadyNoInternet);
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // Subscribed before InitializeSdk, so a completion that arrives quickly still finds its
    // handler.
    sdk.OnSdkInitializedEvent.Subscribe(*this, &AdsManagerWrapper::OnSdkInitializedEvent);
    sdk.SetSdkKey(SdkKey);
    sdk.InitializeSdk();
}

// Lets one attempt through and then closes the gate for kRetryGateSeconds. The gate closes for an
// offline attempt too, so repeated interstitial requests cannot restart the SDK more than once in
// that time.
void AdsManagerWrapper::ReTryToInitialize() {
    if (!IfCanTryToInitializeAgain) {
        return;
    }
    IfCanTryToInitializeAgain = false;
    if (Reachability::IsOnline()) {
        AdMediationSdk& sdk = AdMediationSdk::Get();
        sdk.OnSdkInitializedEvent.Subscribe(*this, &AdsManagerWrapper::OnSdkInitializedAfterRetryEvent);
        sdk.SetSdkKey(SdkKey);
        sdk.SetTestDeviceAdvertisingIdentifiers(TestDevices);
        sdk.InitializeSdk();
    } else {
        AdsLogsHelper::Logs(Ads_Events::AdapterNotReadyNoInternet);
    }
    // The name has to match the operation registered in Describe; if it did not run, the gate
    // would stay shut and no further retry would get through.
    Invoke("cantryAgain", kRetryGateSeconds);
}

// Only reopens the gate. The next attempt waits for another call to ReTryToInitialize.
void AdsManagerWrapper::cantryAgain() {
    IfCanTryToInitializeAgain = true;
}

// Subscribes the handlers the first time only, but asks for a load on every call. Handlers come
// before the load so that its result cannot arrive unheard. The other formats set up below follow
// the same order.
void AdsManagerWrapper::InitializeSmallBannerAds(AdViewPosition position) {
    if (TryMarkHandlersSet(AdFormat::Banner)) {
        AdFormatEvents& events = AdMediationSdk::Get().Banner;
        events.OnAdLoadedEvent.Subscribe(*this, &AdsManagerWrapper::OnBannerAdLoadedEvent);
        events.OnAdLoadFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnBannerAdLoadFailedEvent);
        events.OnAdClickedEvent.Subscribe(*this, &AdsManagerWrapper::OnBannerAdClickedEvent);
        events.OnAdRevenuePaidEvent.Subscribe(*this, &AdsManagerWrapper::OnAllAdsRevenuePaidEvent);
    }
    LoadSmallBanner(position);
}

void AdsManagerWrapper::InitializeMRecAds(AdViewPosition position) {
    if (TryMarkHandlersSet(AdFormat::MRec)) {
        AdFormatEvents& events = AdMediationSdk::Get().MRec;
        events.OnAdLoadedEvent.Subscribe(*this, &AdsManagerWrapper::OnMRecAdLoadedEvent);
        events.OnAdLoadFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnMRecAdLoadFailedEvent);
        events.OnAdClickedEvent.Subscribe(*this, &AdsManagerWrapper::OnMRecAdClickedEvent);
        events.OnAdRevenuePaidEvent.Subscribe(*this, &AdsManagerWrapper::OnAllAdsRevenuePaidEvent);
    }
    // Outside the handler check, so a repeated set-up still requests a banner if the earlier load
    // failed.
    LoadMediumBanner(position);
}

void AdsManagerWrapper::InitializeInterstitialAds() {
    if (TryMarkHandlersSet(AdFormat::Interstitial)) {
        AdFormatEvents& events = AdMediationSdk::Get().Interstitial;
        events.OnAdLoadedEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialLoadedEvent);
        events.OnAdLoadFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialLoadFailedEvent);
        events.OnAdDisplayedEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialDisplayedEvent);
        events.OnAdClickedEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialClickedEvent);
        events.OnAdHiddenEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialHiddenEvent);
        events.OnAdDisplayFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnInterstitialDisplayFailedEvent);
        events.OnAdRevenuePaidEvent.Subscribe(*this, &AdsManagerWrapper::OnAllAdsRevenuePaidEvent);
    }
    // On a second start-up this does nothing while a load is running or an ad is ready.
    LoadInterstitial();
}

void AdsManagerWrapper::InitializeRewardedAds() {
    if (TryMarkHandlersSet(AdFormat::Rewarded)) {
        AdFormatEvents& events = AdMediationSdk::Get().Rewarded;
        events.OnAdLoadedEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdLoadedEvent);
        events.OnAdLoadFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdLoadFailedEvent);
        events.OnAdDisplayedEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdDisplayedEvent);
        events.OnAdClickedEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdClickedEvent);
        events.OnAdRevenuePaidEvent.Subscribe(*this, &AdsManagerWrapper::OnAllAdsRevenuePaidEvent);
        events.OnAdHiddenEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdHiddenEvent);
        events.OnAdDisplayFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdDisplayFailedEvent);
        // The reward has its own event, apart from the hidden event, so closing the video does not
        // by itself pay the player.
        events.OnAdReceivedRewardEvent.Subscribe(*this, &AdsManagerWrapper::OnRewardedAdReceivedRewardEvent);
    }
    LoadRewardedAd();
}

// Creates the banner unless one is loading or loaded. A failed load leaves the status at
// NoInventory, which does not block this method, so calling it again makes a new attempt.
void AdsManagerWrapper::LoadSmallBanner(AdViewPosition position) {
    if (!isAdSdkInitiallized || smallBannerStatus == AdLoadingStatus::Loading || isSmallBannerLoaded ||
        AreAdsRemoved()) {
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::LoadSmallBanner);
    // Set before the SDK is called; if the result came back during the call, setting it afterwards
    // would overwrite Loaded with Loading and block later loads.
    smallBannerStatus = AdLoadingStatus::Loading;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.CreateBanner(BannerID, position);
    sdk.SetBannerExtraParameter(BannerID, "adaptive_banner", "false");
}

// Same conditions as the small banner, kept in separate status and loaded fields so that the two
// formats do not block each other.
void AdsManagerWrapper::LoadMediumBanner(AdViewPosition position) {
    if (!isAdSdkInitiallized || mediumBannerStatus == AdLoadingStatus::Loading || isMediumBannerLoaded ||
        AreAdsRemoved()) {
        return;
    }
    mediumBannerStatus = AdLoadingStatus::Loading;
    AdsLogsHelper::Logs(Ads_Events::LoadMediumBanner);
    AdMediationSdk::Get().CreateMRec(RectBannerID, position);
}

// Also the target of the delayed retry, so the conditions are checked again when the delay ends: a
// remove-ads purchase made during the wait stops the load.
void AdsManagerWrapper::LoadInterstitial() {
    if (!isAdSdkInitiallized || iAdStatus == AdLoadingStatus::Loading || !Lumeq_AdIDs::IfUseInetstitial ||
        AreAdsRemoved()) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // The SDK is asked as well as the status, because a status other than Loading does not say
    // whether an ad is still waiting to be shown.
    if (sdk.IsInterstitialReady(InterID)) {
        return;
    }
    iAdStatus = AdLoadingStatus::Loading;
    AdsLogsHelper::Logs(Ads_Events::LoadInterstitial);
    sdk.LoadInterstitial(InterID);
}

void AdsManagerWrapper::LoadRewardedAd() {
    // Rewarded videos stay after a remove-ads purchase: the player asks for them to earn rewards.
    if (!isAdSdkInitiallized || rAdStatus == AdLoadingStatus::Loading) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (sdk.IsRewardedAdReady(RewardedID)) {
        return;
    }
    rAdStatus = AdLoadingStatus::Loading;
    AdsLogsHelper::Logs(Ads_Events::LoadRewardedAd);
    sdk.LoadRewardedAd(RewardedID);
}

void AdsManagerWrapper::ShowSmallBanner() {
    if (!Lumeq_AdIDs::IfUseSmallBanner || AreAdsRemoved()) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (isAdSdkInitiallized) {
        sdk.HideBanner(BannerID);
    }
    Hide_CP_SmallBanner();
    if (!isSmallBannerLoaded) {
        ShowCrossPermotion_SmallBanner();
        return;
    }
    // Marks only the SDK's banner as displayed; the cross-promotion path returns before this line.
    isSBannerDisplayed = true;
    sdk.ShowBanner(BannerID);
}

void AdsManagerWrapper::ShowMediumBanner() {
    if (!Lumeq_AdIDs::IfUseMRec || AreAdsRemoved()) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (isAdSdkInitiallized) {
        sdk.HideMRec(RectBannerID);
    }
    Hide_CP_MediumBanner();
    if (!isMediumBannerLoaded) {
        ShowCrossPermotion_MediumBanner();
        return;
    }
    isMBannerDisplayed = true;
    sdk.ShowMRec(RectBannerID);
}

void AdsManagerWrapper::ShowSecondBanner() {
    if (!isAdSdkInitiallized || !Lumeq_AdIDs::IfUseSmallBanner || AreAdsRemoved()) {
        return;
    }
    // The second banner has no load state of its own: it is created and shown on every call, and its events
    // arrive through the small banner's handlers.
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.CreateBanner(SecondBannerID, AdViewPosition::TopRight);
    sdk.SetBannerExtraParameter(SecondBannerID, "adaptive_banner", "false");
    sdk.ShowBanner(SecondBannerID);
    // The width is set on this banner id alone, so the small banner keeps its own size.
    sdk.SetBannerWidth(SecondBannerID, kSecondBannerWidth);
}

// The displayed flag decides only whether the hide is logged and is then cleared; the SDK banner
// and the cross-promotion are both hidden regardless.
void AdsManagerWrapper::HideSmallBannerEvent() {
    if (isSBannerDisplayed) {
        AdsLogsHelper::Logs(Ads_Events::SmallBannerHide);
        isSBannerDisplayed = false;
    }
    // Hides go to the SDK whatever the flags say (before start-up too): a hide that is not needed costs nothing,
    // a banner left on screen by a stale flag does.
    AdMediationSdk::Get().HideBanner(BannerID);
    Hide_CP_SmallBanner();
}

// Needs a started SDK, as ShowSecondBanner does: before start-up that method creates no banner, so
// there is none to hide.
void AdsManagerWrapper::HideSecondBanner() {
    if (!isAdSdkInitiallized) {
        return;
    }
    AdMediationSdk::Get().HideBanner(SecondBannerID);
}

void AdsManagerWrapper::HideMediumBanner() {
    if (isMBannerDisplayed) {
        AdsLogsHelper::Logs(Ads_Events::MediumBannerHide);
        isMBannerDisplayed = false;
    }
    AdMediationSdk::Get().HideMRec(RectBannerID);
    Hide_CP_MediumBanner();
}

// Shows an interstitial only if one is ready now. Otherwise it requests a load and returns; the
// request is not remembered, so an ad that arrives later waits for the next call. The remove-ads
// check comes first, so a player who bought it does not trigger an SDK retry either.
void AdsManagerWrapper::ShowInterstitial() {
    if (AreAdsRemoved()) {
        return;
    }
    if (!isAdSdkInitiallized || !Lumeq_AdIDs::IfUseInetstitial) {
        // A format that is switched off returns quietly, while an SDK that is not up gets another
        // chance to start, for this call or a later one.
        if (!isAdSdkInitiallized) {
            ReTryToInitialize();
        }
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::ShowInterstitialAd);
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (!sdk.IsInterstitialReady(InterID)) {
        AdsLogsHelper::Logs(Ads_Events::InterstitialNotLoaded);
        LoadInterstitial();
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdWillDisplay);
    // Set before the show call, so code that runs while the ad takes the screen already sees it.
    ForeGroundedAD = true;
    sdk.ShowInterstitial(InterID);
    InterstitialShowd = true;
}

// The callback is stored only when a video is really shown. If the SDK is not up or no video is
// ready, it is dropped without being called, and the previous one stays in place. Unlike
// ShowInterstitial, this does not try to start the SDK.
void AdsManagerWrapper::ShowRewardedVideo(RewardUserDelegate callback) {
    if (!isAdSdkInitiallized) {
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::ShowRewardedAd);
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (!sdk.IsRewardedAdReady(RewardedID)) {
        AdsLogsHelper::Logs(Ads_Events::RewardedAdNotLoaded);
        LoadRewardedAd();
        return;
    }
    // Stored before the show call, so the reward event finds the callback of this show and not the
    // one before.
    NotifyReward = std::move(callback);
    AdsLogsHelper::Logs(Ads_Events::RewardedAdWillDisplay);
    ForeGroundedAD = true;
    sdk.ShowRewardedAd(RewardedID);
    RewardVideoShowed = true;
}

bool AdsManagerWrapper::IsInterstitialAdReady() const {
    return AdMediationSdk::Get().IsInterstitialReady(InterID);
}

bool AdsManagerWrapper::IsRewardedAdReady() const {
    return AdMediationSdk::Get().IsRewardedAdReady(RewardedID);
}

// Reads the stored preference on each call, so a purchase counts from the next load or show on. A
// missing key reads as 0, which means ads stay on; only the value 1 removes them.
bool AdsManagerWrapper::AreAdsRemoved() const {
    return PlayerPrefs::GetInt("RemoveAds", 0) == 1;
}

// Overrides the ids with those the settings contain, then registers the resulting ad unit ids for
// redaction. The order matters: redacting first would register the old values.
void AdsManagerWrapper::ApplySettings(const Value& settings) {
    ReadString(settings, "SdkKey", SdkKey);
    ReadString(settings, "InterID", InterID);
    ReadString(settings, "RewardedID", RewardedID);
    ReadString(settings, "BannerID", BannerID);
    ReadString(settings, "SecondBannerID", SecondBannerID);
    ReadString(settings, "RectBannerID", RectBannerID);
    ReadString(settings, "AppOpenID", AppOpenID);
    ReadString(settings, "SE_AppKey", SE_AppKey);
    if (const Value* devices = settings.Find("TestDevices"); devices != nullptr && devices->IsArray()) {
        // An array replaces the whole list, and an empty one clears it. Entries that are not
        // strings are skipped; without an array the current list stays.
        TestDevices.clear();
        for (const Value& device : devices->AsArray()) {
            if (device.IsString()) {
                TestDevices.push_back(device.AsString());
            }
        }
    }
    // The revenue reports carry unit ids to the SDKs; what a person reads in the journal names the format.
    AnalyticsJournal& journal = AnalyticsJournal::Get();
    journal.Redact(InterID, "interstitial ad unit");
    journal.Redact(RewardedID, "rewarded video ad unit");
    journal.Redact(BannerID, "banner ad unit");
    journal.Redact(SecondBannerID, "second banner ad unit");
    journal.Redact(RectBannerID, "MREC ad unit");
    journal.Redact(AppOpenID, "app-open ad unit");
}

// The retry after an offline start sets up every format the first start does: without the app-open handlers a
// later return to the game would show an app-open ad whose close never brings the banners back.
void AdsManagerWrapper::CompleteStartUp() {
    // Must come first: each load started by the set-up calls below returns at once while this is
    // false.
    isAdSdkInitiallized = true;
    AdsLogsHelper::Logs(Ads_Events::Initialized);
    InitializeSmallBannerAds(AdViewPosition::TopLeft);
    InitializeMRecAds(AdViewPosition::BottomLeft);
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeAppOpenAds();
}

void AdsManagerWrapper::OnSdkInitializedEvent(SdkConfiguration /*configuration*/) {
    CompleteStartUp();
}

// Ends in the same start-up as the first attempt. If both run, the second finds the handlers set
// and only repeats the load requests.
void AdsManagerWrapper::OnSdkInitializedAfterRetryEvent(SdkConfiguration /*configuration*/) {
    CompleteStartUp();
}

bool AdsManagerWrapper::TryMarkHandlersSet(AdFormat format) {
    // A retry can start the SDK while the first start is still pending; both completions then run on the one
    // started event. Subscribing again would deliver every event (rewards and revenue too) twice.
    bool& set = handlersSet_[static_cast<std::size_t>(format)];
    if (set) {
        return false;
    }
    set = true;
    return true;
}

// Waits 2 to the power of the failure count, in seconds: 2 after the first failure, 4 after the
// second, 8 after the third, and 64 from the sixth on. The callers count the failure first, so the
// exponent starts at 1; it must not be negative. `operation` has to be a name registered in
// Describe.
void AdsManagerWrapper::ScheduleLoadRetry(std::string_view operation, int failures) {
    int exponent = std::min(kMaxBackOffExponent, failures);
    Invoke(operation, static_cast<float>(1 << exponent));
}

void AdsManagerWrapper::OnBannerAdLoadedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    smallBannerStatus = AdLoadingStatus::Loaded;
    AdsLogsHelper::Logs(Ads_Events::SmallBannerLoaded);
    isSmallBannerLoaded = true;
    // Shows the banner as soon as it loads, replacing a cross-promotion that may be standing in
    // for it.
    ShowSmallBanner();
}

// No retry is scheduled for banners; the new status merely allows the next LoadSmallBanner to try
// again.
void AdsManagerWrapper::OnBannerAdLoadFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/) {
    smallBannerStatus = AdLoadingStatus::NoInventory;
    AdsLogsHelper::Logs(Ads_Events::SmallBannerNoInventory);
}

void AdsManagerWrapper::OnBannerAdClickedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::SmallBannerClicked);
}

void AdsManagerWrapper::OnMRecAdLoadedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    mediumBannerStatus = AdLoadingStatus::Loaded;
    AdsLogsHelper::Logs(Ads_Events::MediumBannerLoaded);
    isMediumBannerLoaded = true;
    if (isCP_MRec_Showing) {
        ShowMediumBanner();
    }
}

void AdsManagerWrapper::OnMRecAdLoadFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/) {
    mediumBannerStatus = AdLoadingStatus::NoInventory;
    AdsLogsHelper::Logs(Ads_Events::MediumBannerNoInventory);
}

void AdsManagerWrapper::OnMRecAdClickedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::MediumBannerClicked);
}

void AdsManagerWrapper::OnInterstitialLoadedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    // Resets the back-off, so the next failure waits 2 seconds again instead of continuing from
    // the old count.
    retryAttemptIAD = 0;
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdLoaded);
    iAdStatus = AdLoadingStatus::Loaded;
}

void AdsManagerWrapper::OnInterstitialLoadFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/) {
    iAdStatus = AdLoadingStatus::NoInventory;
    // Counted before scheduling, because the delay is computed from the number that includes this
    // failure.
    ++retryAttemptIAD;
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdNoInventory);
    ScheduleLoadRetry("LoadInterstitial", retryAttemptIAD);
}

void AdsManagerWrapper::OnInterstitialDisplayedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    // The ad is used up once displayed. The next one is not requested here but when this one
    // closes or fails to show.
    iAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdDisplayed);
}

void AdsManagerWrapper::OnInterstitialClickedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdClicked);
}

void AdsManagerWrapper::OnInterstitialHiddenEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    // Cleared before loading, since LoadInterstitial returns early if the status still says
    // Loading.
    iAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdClosed);
    LoadInterstitial();
}

// Treated like a close, so a failed show still leads to a new ad. The load goes out at once,
// because the back-off counts failed loads only.
void AdsManagerWrapper::OnInterstitialDisplayFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/,
                                                         AdInfo /*adInfo*/) {
    iAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::InterstitialAdFailedToShow);
    LoadInterstitial();
}

void AdsManagerWrapper::OnRewardedAdLoadedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    rAdStatus = AdLoadingStatus::Loaded;
    AdsLogsHelper::Logs(Ads_Events::RewardedAdLoaded);
    retryAttempt = 0;
    // Called after the status and the counter are updated, so whatever it triggers sees the video
    // as loaded.
    RewardVideoLoaded();
}

void AdsManagerWrapper::OnRewardedAdLoadFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/) {
    rAdStatus = AdLoadingStatus::NoInventory;
    ++retryAttempt;
    AdsLogsHelper::Logs(Ads_Events::RewardedAdNoInventory);
    // Rewarded videos keep a failure count of their own, so interstitial failures do not lengthen
    // this wait.
    ScheduleLoadRetry("LoadRewardedAd", retryAttempt);
}

void AdsManagerWrapper::OnRewardedAdDisplayedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    rAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::RewardedAdDisplayed);
}

void AdsManagerWrapper::OnRewardedAdClickedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::RewardedAdClicked);
}

// Runs when the video closes, whether or not a reward was earned, and requests the next video
// before reporting the end.
void AdsManagerWrapper::OnRewardedAdHiddenEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    rAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::RewardedAdClosed);
    LoadRewardedAd();
    Reward_Video_Loading::OnRewardedVideoFinished();
}

void AdsManagerWrapper::OnRewardedAdDisplayFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/,
                                                       AdInfo /*adInfo*/) {
    rAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::RewardedAdFailedToShow);
    LoadRewardedAd();
    // Reported for a failed show as well, so the loading side hears of an end even if no video
    // appeared.
    Reward_Video_Loading::OnRewardedVideoFinished();
}

void AdsManagerWrapper::OnRewardedAdReceivedRewardEvent(std::string /*adUnitId*/, Reward /*reward*/,
                                                        AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::RewardedAdReward);
    // Kept after the reward: the panel's callback is harmless to keep and the next show replaces it.
    if (NotifyReward) {
        // Called through a copy, because the callback may start another show, which replaces
        // NotifyReward while the old callback is still running.
        RewardUserDelegate reward = NotifyReward;
        reward();
    }
}

// The operation names are also what Invoke is given: "cantryAgain", "LoadInterstitial" and
// "LoadRewardedAd" must stay the same here and at those calls, or the retry gate and the load
// retries stop working.
void AdsManagerWrapper::Describe(TypeTable<AdsManagerWrapper>& table) {
    table.Field("IfCanTryToInitializeAgain", &AdsManagerWrapper::IfCanTryToInitializeAgain);
    table.Field("ADsDisable", &AdsManagerWrapper::ADsDisable);
    table.Field("CPSmallBanner", &AdsManagerWrapper::CPSmallBanner);
    table.Field("CPMRec", &AdsManagerWrapper::CPMRec);
    table.Field("CPinter", &AdsManagerWrapper::CPinter);
    table.Field("loadingscreen", &AdsManagerWrapper::loadingscreen);
    table.Field("RewardLoadingPanel", &AdsManagerWrapper::RewardLoadingPanel);
    table.Operation("Initialize", &AdsManagerWrapper::Initialize);
    table.Operation("ReTryToInitialize", &AdsManagerWrapper::ReTryToInitialize);
    table.Operation("cantryAgain", &AdsManagerWrapper::cantryAgain);
    table.Operation("InitializeInterstitialAds", &AdsManagerWrapper::InitializeInterstitialAds);
    table.Operation("InitializeRewardedAds", &AdsManagerWrapper::InitializeRewardedAds);
    table.Operation("InitializeAppOpenAds", &AdsManagerWrapper::InitializeAppOpenAds);
    table.Operation("LoadInterstitial", &AdsManagerWrapper::LoadInterstitial);
    table.Operation("LoadRewardedAd", &AdsManagerWrapper::LoadRewardedAd);
    table.Operation("LoadAppOpenAd", &AdsManagerWrapper::LoadAppOpenAd);
    table.Operation("ShowSmallBanner", &AdsManagerWrapper::ShowSmallBanner);
    table.Operation("ShowMediumBanner", &AdsManagerWrapper::ShowMediumBanner);
    table.Operation("ShowSecondBanner", &AdsManagerWrapper::ShowSecondBanner);
    table.Operation("HideSmallBannerEvent", &AdsManagerWrapper::HideSmallBannerEvent);
    table.Operation("HideSecondBanner", &AdsManagerWrapper::HideSecondBanner);
    table.Operation("HideMediumBanner", &AdsManagerWrapper::HideMediumBanner);
    table.Operation("ShowInterstitial", &AdsManagerWrapper::ShowInterstitial);
    table.Operation("ShowAppOpenAdIfReady", &AdsManagerWrapper::ShowAppOpenAdIfReady);
    table.Operation("RewardVideoLoaded", &AdsManagerWrapper::RewardVideoLoaded);
    table.Operation("showbannerAfterAppopen", &AdsManagerWrapper::showbannerAfterAppopen);
    table.Operation("ShowCrossPermotion_SmallBanner", &AdsManagerWrapper::ShowCrossPermotion_SmallBanner);
    table.Operation("Hide_CP_SmallBanner", &AdsManagerWrapper::Hide_CP_SmallBanner);
    table.Operation("ShowCrossPermotion_MediumBanner", &AdsManagerWrapper::ShowCrossPermotion_MediumBanner);
    table.Operation("Hide_CP_MediumBanner", &AdsManagerWrapper::Hide_CP_MediumBanner);
    table.Operation("ShowCrossPermotion_Interstitial", &AdsManagerWrapper::ShowCrossPermotion_Interstitial);
    table.Operation("HideAllBannersOn_CpInterstitial", &AdsManagerWrapper::HideAllBannersOn_CpInterstitial);
    table.Operation("Close_CP_Interstitial", &AdsManagerWrapper::Close_CP_Interstitial);
    table.Operation("showintermainscene", &AdsManagerWrapper::showintermainscene);
    table.Operation("showinter", &AdsManagerWrapper::showinter);
    table.Operation("showintermainscenerealtim", &AdsManagerWrapper::showintermainscenerealtim);
    table.Operation("showinterrealtime", &AdsManagerWrapper::showinterrealtime);
    table.Operation("ShowRewardVideo2x", &AdsManagerWrapper::ShowRewardVideo2x);
    table.Operation("CloseRewardVideoNotification", &AdsManagerWrapper::CloseRewardVideoNotification);
    table.Operation("SE_Initialize", &AdsManagerWrapper::SE_Initialize);
    table.Operation("initSuccessCallback", &AdsManagerWrapper::initSuccessCallback);
    table.Operation("trackIAP", &AdsManagerWrapper::trackIAP);
}
