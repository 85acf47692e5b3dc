/*
 * Puts the ad, analytics and purchasing singletons on fixed timings and outcomes for a test, and
 * resets the service flags both before and after it. The base fixture is constructed first, so the
 * engine already exists when these settings are made. RunUntil then drives that engine frame by
 * frame until a condition holds.
 */
#include "tests/services/ServicesFixture.h"

#include "engine/core/Time.h"
#include "tests/support/ServiceFlags.h"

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

namespace testing_support {

ServicesFixture::ServicesFixture() {
    ResetProcessFlags();
    AdMediationSettings ads;
    ads.startSeconds = kSdkStartSeconds;
    ads.loadSeconds = kAdLoadSeconds;
    ads.showSeconds = kAdShowSeconds;
    ads.fillRate = 1.0f;
    AdMediationSdk::Get().Configure(ads);
    AnalyticsSdk::Get().Configure({kDependencyCheckSeconds, DependencyStatus::Available, false});
    SecondAnalyticsSdk::Get().Configure({kSecondSdkStartSeconds, 0});
    PurchasingService::Get().Configure({kPurchasingStartSeconds, kPurchaseSeconds, PurchaseOutcome::Completed});
    AnalyticsJournal::Get().SetFolder(dataFolder_.Path());
}

double ServicesFixture::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double start = engine::Time::realtimeSinceStartupAsDouble();
    // The condition is tested before the first tick, so one that already holds returns at once
    // without running a frame.
    while (!condition()) {
        double elapsed = engine::Time::realtimeSinceStartupAsDouble() - start;
        // The limit is checked between frames, so the wait can overrun it by part of a frame; a
        // limit of 0 still allows one tick.
        if (elapsed > maxSeconds) {
            return -1.0;
        }
        Tick();
    }
    return engine::Time::realtimeSinceStartupAsDouble() - start;
}

ServicesFixture::~ServicesFixture() {
    ResetProcessFlags();
}

void ServicesFixture::ResetProcessFlags() {
    ResetServiceFlags();
}

}  // namespace testing_support
