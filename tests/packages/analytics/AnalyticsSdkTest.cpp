/*
 * Checks three analytics SDKs that write to one shared journal, by calling them and parsing the
 * journal's lines as JSON. The fixture points the journal at a temporary folder first, so each
 * test reads only its own lines. Calls that answer later, such as the dependency check and the
 * second SDK's start, are tested by running engine time up to and past their delay. What an SDK
 * keeps in memory is compared with what reached the file.
 */
#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "packages/analytics/AttributionSdk.h"
#include "packages/analytics/SecondAnalyticsSdk.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AnalyticsSdkTest : public testing_support::EngineFixture {
protected:
    AnalyticsSdkTest() {
        AnalyticsJournal::Get().SetFolder(folder_.Path());
        // The first value is the start delay in seconds, which the 0.35 s run in the start test
        // has to exceed.
        SecondAnalyticsSdk::Get().Configure({0.3f, 0});
    }

    [[nodiscard]] std::vector<nlohmann::json> ReadJournal() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(folder_.Path() / AnalyticsJournal::kFileName);
        for (std::string line; std::getline(file, line);) {
            // Parsing throws on a malformed line, so a broken journal fails the test that reads
            // it.
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

private:
    testing_support::TempFolder folder_;
};

struct DependencyCase {
    const char* Name;
    DependencyStatus Status;
};

const DependencyCase kDependencyCases[] = {
    {"available", DependencyStatus::Available},
    {"the not-available default", DependencyStatus::UnavailableOther},
    {"missing", DependencyStatus::Missing},
};

TEST_F(AnalyticsSdkTest, TheDependencyCheckAnswersOnALaterFrame) {
    for (const DependencyCase& c : kDependencyCases) {
        SCOPED_TRACE(c.Name);
        AnalyticsSdk::Get().Configure({0.5f, c.Status, false});
        std::optional<DependencyStatus> answer;

        ASSERT_TRUE(AnalyticsSdk::Get().CheckAndFixDependenciesAsync([&answer](DependencyStatus s) { answer = s; }));
        // 0.4 s stops short of the 0.5 s delay, and 0.2 s more passes it. The answer must be the
        // configured status, whether good or bad.
        RunFor(0.4);
        EXPECT_FALSE(answer.has_value());
        RunFor(0.2);

        EXPECT_EQ(answer, c.Status);
    }
}

TEST_F(AnalyticsSdkTest, ACheckThatCannotStartNeverAnswers) {
    // The last setting makes the check refuse to start. The refusal shows in the return value
    // alone, and the callback stays unused even after four times the delay.
    AnalyticsSdk::Get().Configure({0.5f, DependencyStatus::Available, true});
    bool answered = false;

    EXPECT_FALSE(AnalyticsSdk::Get().CheckAndFixDependenciesAsync([&answered](DependencyStatus) { answered = true; }));
    RunFor(2.0);

    EXPECT_FALSE(answered);
}

TEST_F(AnalyticsSdkTest, EventsAreJournalledWithTypedParametersOnlyWhileCollectionIsOn) {
    AnalyticsSdk& sdk = AnalyticsSdk::Get();
    // Collection is still off here, so this event must not reach the journal.
    sdk.LogEvent("FB_Dropped");
    sdk.SetAnalyticsCollectionEnabled(true);
    RunFor(1.5);

    sdk.LogEvent("ad_impression",
                 {{"ad_source", std::string("HouseAds")}, {"value", 0.0123}, {"count", std::int64_t{3}}});

    std::vector<nlohmann::json> lines = ReadJournal();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["sdk"], "analytics");
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_NEAR(lines[0]["t"].get<double>(), 1.5, 0.02);
    EXPECT_EQ(lines[0]["params"]["ad_source"], "HouseAds");
    EXPECT_TRUE(lines[0]["params"]["value"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.0123);
    EXPECT_TRUE(lines[0]["params"]["count"].is_number_integer());
    EXPECT_EQ(sdk.GetLoggedEvents().size(), 1u);
    // The three calls are the dropped event, the switch and the logged event; only the last is
    // among the logged events.
    EXPECT_EQ(sdk.GetCalls().size(), 3u) << "the dropped event is still a recorded call";
}

TEST_F(AnalyticsSdkTest, RedactedValuesNeverReachTheJournal) {
    // Registers the value before anything is tracked; from then on the label is written in its
    // place.
    AnalyticsJournal::Get().Redact("unit-1234", "interstitial unit");
    AttributionAdRevenue revenue;
    revenue.monetizationNetwork = "HouseAds";
    revenue.mediationNetwork = MediationNetwork::AdMediation;
    revenue.revenue = 0.02;
    revenue.currency = "USD";
    revenue.additionalParameters = {{"ad_unit", "unit-1234"}, {"ad_type", "INTER"}};

    AttributionSdk::Get().TrackAdRevenue(revenue);

    std::vector<nlohmann::json> lines = ReadJournal();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["sdk"], "attribution");
    EXPECT_EQ(lines[0]["event"], "ad_revenue");
    EXPECT_EQ(lines[0]["params"]["ad_unit"], "interstitial unit");
    // The network is journalled as its enum number, not as a name.
    EXPECT_EQ(lines[0]["params"]["mediation_network"], 3);
    // Searches the line's whole text, so the value would be found under any key.
    EXPECT_EQ(lines[0].dump().find("unit-1234"), std::string::npos);
    // Only the journal is redacted: the record in memory keeps the real unit.
    EXPECT_EQ(AttributionSdk::Get().GetTrackedAdRevenue().at(0).additionalParameters[0].second, "unit-1234");
}

TEST_F(AnalyticsSdkTest, TheSecondSdkReportsItsStartOnTheMainLoop) {
    struct Case {
        const char* Name;
        std::string AppKey;
        int ExpectedCode;
    };
    const std::vector<Case> cases = {
        {"with its app key", "0123456789abcdef", 0},
        {"without an app key", "", SecondAnalyticsSdk::kMissingAppKeyCode},
    };
    // Both cases use the same shared SDK, so the second also shows that a start without a key
    // leaves it uninitialised after an earlier success.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SecondAnalyticsSdk& sdk = SecondAnalyticsSdk::Get();
        std::optional<int> code;
        SecondAnalyticsConfig config;
        config.onInitCompleted = [&code](int value) { code = value; };

        sdk.PreInitialize(c.AppKey);
        sdk.Initialize(c.AppKey, config, SecondAnalyticsRemoteConfig{true});
        // Even a missing key is not reported inside the call; the code arrives once the delay has
        // passed.
        EXPECT_FALSE(code.has_value());
        RunFor(0.35);

        EXPECT_EQ(code, c.ExpectedCode);
        EXPECT_EQ(sdk.IsInitialized(), c.ExpectedCode == 0);
    }
}

TEST_F(AnalyticsSdkTest, AdImpressionsAreRecordedAndJournalled) {
    AdImpressionRecord impression;
    impression.adPlatform = "HouseAds";
    impression.mediationPlatform = "MEDIATION";
    impression.adType = 3;
    impression.ecpm = 12.3;

    SecondAnalyticsSdk::Get().TrackAdImpression(impression);

    std::vector<nlohmann::json> lines = ReadJournal();
    // The impression is written at once, without a frame in between and without the SDK having
    // been initialised in this test.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["sdk"], "second_analytics");
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[0]["params"]["ad_type"], 3);
    EXPECT_DOUBLE_EQ(lines[0]["params"]["ecpm"].get<double>(), 12.3);
    EXPECT_EQ(SecondAnalyticsSdk::Get().GetAdImpressions().size(), 1u);
}

}  // namespace
