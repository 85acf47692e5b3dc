/*
 * Feeds paid ad impressions to AdsManagerWrapper and checks what reaches the analytics,
 * attribution and second analytics services. Most tests call the revenue handler directly with a
 * made-up impression; one lets the mediation SDK load and show an ad, so that the event comes from
 * there. Analytics gets an impression only once it is marked ready, while the other two do not
 * wait for that. The services are reached through their Get calls, and the tests read their
 * recorded lists afterwards.
 */
#include "engine/core/GameObject.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/analytics/AttributionSdk.h"
#include "packages/analytics/SecondAnalyticsSdk.h"
#include "services/AdsManagerWrapper.h"
#include "services/Constant.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace engine;

namespace {

class AdRevenueReportingTest : public testing_support::ServicesFixture {
protected:
    AdsManagerWrapper& MakeWrapper() { return GameObject::Create("AdsManager").AddComponent<AdsManagerWrapper>(); }

    // Unit, network and revenue are fixed or passed in here, so later checks for "unit-7" and
    // "HouseAds" refer to these values.
    static AdInfo MakeImpression(const std::string& format, double revenue) {
        AdInfo info;
        info.adUnitIdentifier = "unit-7";
        info.adFormat = format;
        info.networkName = "HouseAds";
        info.revenue = revenue;
        return info;
    }

    // The sum over all three services: a reported impression raises it by 3, a skipped one by 0.
    // It cannot tell which service is missing when the rise is smaller.
    [[nodiscard]] static std::size_t ReportCount() {
        return AnalyticsSdk::Get().GetLoggedEvents().size() + AttributionSdk::Get().GetTrackedAdRevenue().size() +
               SecondAnalyticsSdk::Get().GetAdImpressions().size();
    }
};

struct FormatCase {
    const char* Text;
    // Empty means the format is unsupported and nothing may be reported.
    std::optional<AdType> Expected;
};

// Matching is by exact case, and the accepted texts do not share one style: "rewarded" is lower
// case while "INTER" is upper case. "REWARDED" and "inter" are listed to catch a comparison that
// ignores case.
const FormatCase kFormatCases[] = {
    {"INTER", AdType::Interstitial_Ads},
    {"rewarded", AdType::Rewarded_Video_Ads},
    {"BANNER", AdType::Banner_Ads},
    {"MREC", AdType::Mrec_Ads},
    {"APPOPEN", AdType::AppOpen_Ads},
    {"REWARDED", std::nullopt},
    {"inter", std::nullopt},
    {"NATIVE", std::nullopt},
    {"", std::nullopt},
};

TEST_F(AdRevenueReportingTest, FormatTextsMapExactlyAndOthersAreNotReportedAnywhere) {
    AdsManagerWrapper& wrapper = MakeWrapper();
    // Both this flag and collection are switched on before the loop; otherwise analytics would
    // stay silent and the rise would be 2 instead of 3.
    Constant::analyticsInitialized = true;
    AnalyticsSdk::Get().SetAnalyticsCollectionEnabled(true);
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.Text);
        // Taken anew for each case, because the services keep the reports of earlier cases.
        std::size_t reportsBefore = ReportCount();

        EXPECT_EQ(AdsManagerWrapper::SolarAdType(c.Text), c.Expected);
        wrapper.OnAllAdsRevenuePaidEvent("unit-7", MakeImpression(c.Text, 0.01));

        if (c.Expected) {
            EXPECT_EQ(ReportCount(), reportsBefore + 3u);
            // back() is the record just added, and its type is the numeric value of the enum.
            EXPECT_EQ(SecondAnalyticsSdk::Get().GetAdImpressions().back().adType, static_cast<int>(*c.Expected));
            EXPECT_TRUE(log().Has(LogLevel::Info,
                                  "Ad Type ::::::::::::::::::::::::::" + std::string(GetAdTypeName(*c.Expected))));
        } else {
            // An unsupported format must stop before the first service, not after one or two of
            // them have been told.
            EXPECT_EQ(ReportCount(), reportsBefore);
            EXPECT_EQ(log().Count(LogLevel::Error, "Unsupported ad format: " + std::string(c.Text)), 1);
            ExpectError("Unsupported ad format");
        }
    }
}

TEST_F(AdRevenueReportingTest, AnInterstitialOfRevenue00123ReportsItsValueAndAnEcpmOf123) {
    AdsManagerWrapper& wrapper = MakeWrapper();
    Constant::analyticsInitialized = true;
    AnalyticsSdk::Get().SetAnalyticsCollectionEnabled(true);

    wrapper.OnAllAdsRevenuePaidEvent("unit-7", MakeImpression("INTER", 0.0123));

    const AnalyticsEvent& event = AnalyticsSdk::Get().GetLoggedEvents().at(0);
    EXPECT_EQ(event.name, "ad_impression");
    std::vector<std::string> names;
    for (const AnalyticsParameter& parameter : event.parameters) {
        names.push_back(parameter.name);
    }
    // Names are compared in order because the checks below read the values by position.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "AdMediation");
    EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "HouseAds");
    EXPECT_EQ(std::get<std::string>(event.parameters[2].value), "unit-7");
    // std::get throws if the value holds another type, so revenue sent as text would fail here as
    // well.
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[4].value), 0.0123);
    EXPECT_EQ(std::get<std::string>(event.parameters[5].value), "USD");

    const AttributionAdRevenue& revenue = AttributionSdk::Get().GetTrackedAdRevenue().at(0);
    EXPECT_EQ(revenue.monetizationNetwork, "HouseAds");
    EXPECT_EQ(static_cast<int>(revenue.mediationNetwork), 3);
    EXPECT_DOUBLE_EQ(revenue.revenue, 0.0123);
    EXPECT_EQ(revenue.additionalParameters,
              (std::vector<std::pair<std::string, std::string>>{{"ad_unit", "unit-7"}, {"ad_type", "INTER"}}));

    const AdImpressionRecord& impression = SecondAnalyticsSdk::Get().GetAdImpressions().at(0);
    // eCPM is revenue per thousand impressions: 0.0123 * 1000 = 12.3. The tolerance allows for
    // rounding in the multiplication.
    EXPECT_NEAR(impression.ecpm, 12.3, 1e-9);
    // The number behind AdType::Interstitial_Ads, as the format test compares it; renumbering the
    // enum would change what is sent.
    EXPECT_EQ(impression.adType, 3);
    EXPECT_EQ(impression.adPlatform, "HouseAds");
    EXPECT_EQ(impression.mediationPlatform, "MEDIATION");
    EXPECT_EQ(impression.adAppId, "ad_appid");
    EXPECT_EQ(impression.adId, "unit-7");
    EXPECT_EQ(impression.currency, "USD");
    EXPECT_TRUE(impression.rendered);
}

// The ready flag is not set here, unlike in the tests above. The impression is not queued in the
// analytics event list, yet the other two each get exactly one.
TEST_F(AdRevenueReportingTest, BeforeAnalyticsIsReadyTheOtherTwoServicesStillGetTheImpression) {
    AdsManagerWrapper& wrapper = MakeWrapper();

    wrapper.OnAllAdsRevenuePaidEvent("unit-7", MakeImpression("BANNER", 0.0004));

    EXPECT_TRUE(AnalyticsSdk::Get().GetLoggedEvents().empty());
    EXPECT_EQ(AttributionSdk::Get().GetTrackedAdRevenue().size(), 1u);
    EXPECT_EQ(SecondAnalyticsSdk::Get().GetAdImpressions().size(), 1u);
}

TEST_F(AdRevenueReportingTest, AnUnknownFormatFromTheSdkIsSkippedWhileTheRestOfItsEventsStillWork) {
    // Makes the SDK name its rewarded format with the upper-case text that SolarAdType does not
    // accept.
    AdMediationSdk::Get().SetFormatText(AdFormat::Rewarded, "REWARDED");
    AdMediationSdk::Get().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = MakeWrapper();
    // Covers the SDK start and one ad load with a little to spare, so the rewarded video is ready
    // when it is asked for.
    RunFor(kSdkStartSeconds + kAdLoadSeconds + 0.1);
    // Compared as a difference, so impressions reported while starting up do not matter.
    std::size_t attributionBefore = AttributionSdk::Get().GetTrackedAdRevenue().size();
    int rewards = 0;

    wrapper.ShowRewardedVideo([&rewards] { ++rewards; });
    RunFor(kAdShowSeconds + 0.1);

    // Failing to map the format costs only the revenue report; the player still gets the reward,
    // and gets it once.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AttributionSdk::Get().GetTrackedAdRevenue().size(), attributionBefore);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    ExpectError("Unsupported ad format: REWARDED");
}

TEST_F(AdRevenueReportingTest, TheSecondAnalyticsSdkStartsWithItsAppKeyAndLogging) {
    AdsManagerWrapper& wrapper = MakeWrapper();
    // Set after the component is added but before any time runs, so the wrapper has to read the
    // key when it starts the SDK, not when it is created.
    wrapper.SE_AppKey = "0123456789abcdef";
    RunFor(kSecondSdkStartSeconds + 0.1);

    SecondAnalyticsSdk& sdk = SecondAnalyticsSdk::Get();
    EXPECT_TRUE(sdk.IsPreInitialized());
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.GetConfig().logEnabled);
    EXPECT_FALSE(sdk.GetConfig().debugModeEnabled);
    EXPECT_FALSE(sdk.GetConfig().isGdprArea);
    EXPECT_EQ(sdk.GetConfig().waitingIntervalSeconds, 0);
    EXPECT_TRUE(sdk.GetRemoteConfig().enabled);
    EXPECT_TRUE(log().Has(LogLevel::Info, "started with code 0"));
    // Every log entry of any level is searched, because the key must not show up even inside a
    // longer message.
    for (const LogEntry& entry : log().Entries()) {
        EXPECT_EQ(entry.message.find(wrapper.SE_AppKey), std::string::npos) << "the app key reached the log";
    }
}

TEST_F(AdRevenueReportingTest, TheJournalNamesAnAdUnitByItsFormat) {
    AdsManagerWrapper& wrapper = MakeWrapper();
    Constant::analyticsInitialized = true;
    AnalyticsSdk::Get().SetAnalyticsCollectionEnabled(true);

    AdInfo info = MakeImpression("INTER", 0.0123);
    // The wrapper's own interstitial id is used in place of "unit-7", both here and as the
    // handler's argument, so a raw id from either would be found in the journal.
    info.adUnitIdentifier = wrapper.InterID;
    wrapper.OnAllAdsRevenuePaidEvent(wrapper.InterID, info);

    for (const std::string& line : AnalyticsJournal::Get().GetLines()) {
        EXPECT_EQ(line.find(wrapper.InterID), std::string::npos) << line;
    }
    // The loop above would also pass if the journal left the ad unit out, so this asks for the
    // readable name in the last line.
    EXPECT_NE(AnalyticsJournal::Get().GetLines().back().find("interstitial ad unit"), std::string::npos);
}

}  // namespace
