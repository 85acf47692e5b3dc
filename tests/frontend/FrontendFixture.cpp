/*
 * Puts the ad, analytics and purchasing singletons and the process-wide service flags into a known
 * state around a test, and can start an ad wrapper on request. The constructor resets the flags
 * before it configures the singletons, and the destructor resets them again so that nothing leaks
 * into the next test. StartAdsWrapper depends on the timings set in the constructor, because it
 * waits just long enough for them to pass.
 */
#include "tests/frontend/FrontendFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/analytics/SecondAnalyticsSdk.h"
#include "packages/purchasing/PurchasingService.h"
#include "services/AdsManagerWrapper.h"
#include "services/Constant.h"
#include "services/IAP_Manager.h"
#include "services/Lumeq_AdIDs.h"
#include "services/Lumeq_AnalyticsHandler.h"
#include "services/Reward_Video_Loading.h"
#include "tests/support/ServiceFlags.h"

namespace testing_support {

FrontendFixture::FrontendFixture() {
    ResetProcessFlags();
    AdMediationSettings ads;
    ads.startSeconds = kSdkStartSeconds;
    ads.loadSeconds = kAdLoadSeconds;
    ads.showSeconds = kAdShowSeconds;
    ads.fillRate = 1.0f;
    AdMediationSdk::Get().Configure(ads);
    AnalyticsSdk::Get().Configure({kDependencyCheckSeconds, DependencyStatus::Available, false});
    SecondAnalyticsSdk::Get().Configure({0.3f, 0});
    PurchasingService::Get().Configure({0.5f, 1.0f, PurchaseOutcome::Completed});
    AnalyticsJournal::Get().SetFolder(journalFolder_.Path());
}

FrontendFixture::~FrontendFixture() {
    ResetProcessFlags();
}

AdsManagerWrapper& FrontendFixture::StartAdsWrapper() {
    // No app-open ad fills, so the cold-start ad stays out of tests about banners.
    AdMediationSdk::Get().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = engine::GameObject::Create("AdsManager").AddComponent<AdsManagerWrapper>();
    // 0.5 s of SDK start plus 1.0 s of loading gives 1.5 s, and the extra 0.1 s keeps the banner
    // checks clear of the exact moment of loading.
    RunFor(kSdkStartSeconds + kAdLoadSeconds + 0.1);
    EXPECT_TRUE(wrapper.isSmallBannerLoaded);
    EXPECT_TRUE(wrapper.isMediumBannerLoaded);
    return wrapper;
}

void FrontendFixture::ResetProcessFlags() {
    ResetServiceFlags();
}

}  // namespace testing_support
