// The timed interstitial show sequences and the app-open ad of AdsManagerWrapper.
#include "services/AdsManagerWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/AdsLogsHelper.h"
#include "services/Constant.h"
#include "services/Lumeq_AdIDs.h"

using namespace engine;

namespace {

// Runs the timed show sequences and the life cycle of the app-open ad. The four public show
// methods start one of two coroutines on a chosen clock; each raises the loading overlay, asks for
// banners and an interstitial, and falls back to a cross-promotion panel when InterstitialShowd is
// still false. An app-open ad is requested, shown either on its first load or when the player
// returns, and requested again once it is hidden. ForeGroundedAD links the show call to
// OnApplicationPause, so that coming back from the ad does not open another one.
constexpr int kSplashBuildIndex = 0;
constexpr float kBannerAfterAppOpenSeconds = 2.5f;

WaitAwaiter WaitFor(float seconds, bool realTime) {
    return realTime ? WaitRealSeconds(seconds) : WaitSeconds(seconds);
}

// A reference that resolves to null is skipped, so a sequence still runs through in a scene
// without a loading overlay.
void SetActiveIfSet(const Ref<GameObject>& ref, bool active) {
    if (GameObject* object = ref.Resolve()) {
        object->SetActive(active);
    }
}

}  // namespace

void AdsManagerWrapper::showintermainscene() {
    StartRoutine(ShowInterMainSceneRoutine(WaitClock::GameTime));
}

void AdsManagerWrapper::showinter() {
    StartRoutine(ShowInterRoutine(WaitClock::GameTime));
}

void AdsManagerWrapper::showintermainscenerealtim() {
    StartRoutine(ShowInterMainSceneRoutine(WaitClock::RealTime));
}

void AdsManagerWrapper::showinterrealtime() {
    StartRoutine(ShowInterRoutine(WaitClock::RealTime));
}

Routine AdsManagerWrapper::ShowInterMainSceneRoutine(WaitClock clock) {
    bool realTime = clock == WaitClock::RealTime;
    InterstitialShowd = false;
    SetActiveIfSet(loadingscreen, true);
    co_await WaitFor(1.0f, realTime);

    ShowMediumBanner();
    ShowSmallBanner();
    ShowInterstitial();
    co_await WaitFor(0.5f, realTime);

    if (!InterstitialShowd) {
        ShowCrossPermotion_Interstitial();
    }
    // The cross-promotion panel sets the time scale to 0, so on the game clock this wait stands
    // still until the panel is closed; on the real clock it runs on behind the panel.
    co_await WaitFor(3.0f, realTime);

    SetActiveIfSet(loadingscreen, false);
}

// Unlike the main scene sequence, the banners come up with the overlay at 0 s and the interstitial
// follows at 1 s. The check is at 1.5 s, and at 6.5 s the MREC goes away together with the
// overlay, while the small banner stays.
Routine AdsManagerWrapper::ShowInterRoutine(WaitClock clock) {
    bool realTime = clock == WaitClock::RealTime;
    InterstitialShowd = false;
    SetActiveIfSet(loadingscreen, true);
    ShowMediumBanner();
    ShowSmallBanner();
    co_await WaitFor(1.0f, realTime);

    ShowInterstitial();
    co_await WaitFor(0.5f, realTime);

    if (!InterstitialShowd) {
        ShowCrossPermotion_Interstitial();
    }
    co_await WaitFor(5.0f, realTime);

    HideMediumBanner();
    SetActiveIfSet(loadingscreen, false);
}

void AdsManagerWrapper::InitializeAppOpenAds() {
    // Subscribing twice would run each handler twice per event and report the same revenue twice.
    // The load below is requested on every call.
    if (TryMarkHandlersSet(AdFormat::AppOpen)) {
        AdFormatEvents& events = AdMediationSdk::Get().AppOpen;
        events.OnAdLoadedEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenLoadedEvent);
        events.OnAdLoadFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenLoadFailedEvent);
        events.OnAdDisplayedEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenDisplayedEvent);
        events.OnAdClickedEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenClickedEvent);
        events.OnAdHiddenEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenHiddenEvent);
        events.OnAdDisplayFailedEvent.Subscribe(*this, &AdsManagerWrapper::OnAppOpenDisplayFailedEvent);
        events.OnAdRevenuePaidEvent.Subscribe(*this, &AdsManagerWrapper::OnAllAdsRevenuePaidEvent);
    }
    LoadAppOpenAd();
}

void AdsManagerWrapper::LoadAppOpenAd() {
    // Only the Loading state blocks a new request; after NoInventory or NotLoaded the next call
    // tries again.
    if (!isAdSdkInitiallized || appOpenAdStatus == AdLoadingStatus::Loading || AreAdsRemoved()) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (sdk.IsAppOpenAdReady(AppOpenID)) {
        return;
    }
    // Set before the request, so a result delivered during the call would not be overwritten by
    // Loading.
    appOpenAdStatus = AdLoadingStatus::Loading;
    AdsLogsHelper::Logs(Ads_Events::AppOpenLoadRequest);
    sdk.LoadAppOpenAd(AppOpenID);
}

// Asks the SDK itself rather than appOpenAdStatus, which only records the last event or request
// seen here.
bool AdsManagerWrapper::IsAppOpenAdReady() const {
    return AdMediationSdk::Get().IsAppOpenAdReady(AppOpenID);
}

void AdsManagerWrapper::ShowAppOpenAdIfReady() {
    if (!isAdSdkInitiallized || !Lumeq_AdIDs::ifAppOpen || AreAdsRemoved()) {
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::AppOpenShowCall);
    if (!IsAppOpenAdReady()) {
        AdsLogsHelper::Logs(Ads_Events::AppOpenNotLoaded);
        // A missed show turns into a load request, so an ad can be ready for a later return.
        LoadAppOpenAd();
        return;
    }
    AdsLogsHelper::Logs(Ads_Events::AppOpenWillDisplay);
    // The ad covers the game and its closing counts as a return, so the flag must be up before the
    // ad opens. OnApplicationPause uses it up on that return.
    ForeGroundedAD = true;
    AdMediationSdk::Get().ShowAppOpenAd(AppOpenID);
}

void AdsManagerWrapper::showbannerAfterAppopen() {
    // Nothing to do: the banners come back from the app-open ad's hidden event.
}

void AdsManagerWrapper::OnApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    // This test comes before the flag is read, so a return on the splash scene leaves
    // ForeGroundedAD as it was.
    if (SceneManager::GetActiveScene().buildIndex == kSplashBuildIndex) {
        return;
    }
    // The game sent itself away (its own ad, a store page, a link): this return is not a new visit.
    if (ForeGroundedAD) {
        ForeGroundedAD = false;
        return;
    }
    // Banners step aside only when an ad is ready; otherwise no hidden event would follow to bring
    // them back.
    if (IsAppOpenAdReady()) {
        HideSmallBannerEvent();
        HideSecondBanner();
        // The method is named by a string, so renaming it means changing this text too.
        Invoke("showbannerAfterAppopen", kBannerAfterAppOpenSeconds);
    }
    ShowAppOpenAdIfReady();
}

void AdsManagerWrapper::OnAppOpenLoadedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    appOpenAdStatus = AdLoadingStatus::Loaded;
    AdsLogsHelper::Logs(Ads_Events::AppOpenLoaded);
    // The first app-open ad of the process shows as soon as it loads, whatever scene is up: that is the cold
    // start. Later ones wait for the player to come back to the game.
    if (!Constant::firstAppOpenShown) {
        // Set before the attempt and whatever its outcome, so later loads only wait for a return.
        Constant::firstAppOpenShown = true;
        ShowAppOpenAdIfReady();
    }
}

void AdsManagerWrapper::OnAppOpenLoadFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/) {
    // No retry is scheduled here; the next show call that finds no ad makes the new request.
    appOpenAdStatus = AdLoadingStatus::NoInventory;
    AdsLogsHelper::Logs(Ads_Events::AppOpenNoInventory);
}

void AdsManagerWrapper::OnAppOpenDisplayedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    appOpenAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::AppOpenDisplayed);
}

void AdsManagerWrapper::OnAppOpenClickedEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::AppOpenClicked);
}

void AdsManagerWrapper::OnAppOpenHiddenEvent(std::string /*adUnitId*/, AdInfo /*adInfo*/) {
    appOpenAdStatus = AdLoadingStatus::NotLoaded;
    AdsLogsHelper::Logs(Ads_Events::AppOpenClosed);
    // Brings back the two banners that OnApplicationPause hid; the MREC was not hidden there. The
    // next ad is then requested at once.
    ShowSmallBanner();
    ShowSecondBanner();
    LoadAppOpenAd();
}

void AdsManagerWrapper::OnAppOpenDisplayFailedEvent(std::string /*adUnitId*/, ErrorInfo /*errorInfo*/,
                                                    AdInfo /*adInfo*/) {
    AdsLogsHelper::Logs(Ads_Events::AppOpenFailedToShow);
}
