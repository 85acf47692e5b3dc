/*
 * Puts the static state of the service classes and the engine's time scale back to fixed starting
 * values. Statics outlive a single test, so without this call one test's changes would carry over
 * into the next.
 */
#include "tests/support/ServiceFlags.h"

#include "engine/core/Time.h"
#include "services/AdsManagerWrapper.h"
#include "services/Constant.h"
#include "services/IAP_Manager.h"
#include "services/Lumeq_AdIDs.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "services/Reward_Video_Loading.h"

namespace testing_support {

void ResetServiceFlags() {
    Constant::analyticsInitialized = false;
    Constant::firstAppOpenShown = false;
    Lumeq_AnalyticsHandler::Instance = {};
    AdsManagerWrapper::Instance = {};
    IAP_Manager::Instance = {};
    Reward_Video_Loading::ins = {};
    Reward_Video_Loading::ShowMRECAfterVideo = false;
    // Each kind of ad keeps its own status, so each is reset separately.
    AdsManagerWrapper::iAdStatus = AdLoadingStatus::NotLoaded;
    AdsManagerWrapper::smallBannerStatus = AdLoadingStatus::NotLoaded;
    AdsManagerWrapper::mediumBannerStatus = AdLoadingStatus::NotLoaded;
    AdsManagerWrapper::rAdStatus = AdLoadingStatus::NotLoaded;
    AdsManagerWrapper::appOpenAdStatus = AdLoadingStatus::NotLoaded;
    AdsManagerWrapper::ForeGroundedAD = false;
    AdsManagerWrapper::NotifyReward = nullptr;
    AdsManagerWrapper::InterstitialShowd = false;
    AdsManagerWrapper::RewardVideoShowed = false;
    // Unlike the flags above, these switches start as true.
    Lumeq_AdIDs::IfUseSmallBanner = true;
    Lumeq_AdIDs::IfUseMRec = true;
    Lumeq_AdIDs::IfUseInetstitial = true;
    Lumeq_AdIDs::UseCrossPermotion = true;
    Lumeq_AdIDs::ifAppOpen = true;
    // The time scale is shared by the whole engine, so a test that slowed or stopped time would
    // affect later ones.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace testing_support
