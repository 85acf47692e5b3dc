#include "tests/services/ServicesFixture.h"

#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "services/Constant.h"
#include "services/Lumeq_AnalyticsHandler.h"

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
    AnalyticsJournal::Get().SetFolder(dataFolder_.Path());
}

ServicesFixture::~ServicesFixture() {
    ResetProcessFlags();
}

void ServicesFixture::ResetProcessFlags() {
    Constant::analyticsInitialized = false;
    Constant::firstAppOpenShown = false;
    Lumeq_AnalyticsHandler::Instance = {};
}

}  // namespace testing_support
