/*
 * Takes the ad mediation SDK through starting, loading, showing and closing ads, and checks the
 * events each format delivers. The SDK is reached through one shared accessor, and its answers
 * arrive while engine time advances, so tests make a request, run just short of or past the
 * configured delay, and compare the recorded events. Loading and showing need a completed start,
 * which in turn needs a key. Outcomes are scripted per format before the request that uses them.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "packages/ads/AdMediationSdk.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down every pause and resume the platform sends the game.
class PauseListener final : public Behaviour {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class AdMediationSdkTest : public testing_support::EngineFixture {
protected:
    // Fixed delays give the tests round numbers to run up to and past: 0.5 s to start, 1 s to load
    // and 5 s to show.
    AdMediationSdkTest() {
        AdMediationSettings settings;
        settings.startSeconds = 0.5f;
        settings.loadSeconds = 1.0f;
        settings.showSeconds = 5.0f;
        sdk().Configure(settings);
    }

    [[nodiscard]] AdMediationSdk& sdk() { return AdMediationSdk::Get(); }

    // Runs 0.6 s to get past the 0.5 s start delay. The assertion inside leaves only this helper,
    // so a test would go on after a failed start, with the failure recorded.
    void Start() {
        sdk().SetSdkKey("test-key");
        sdk().InitializeSdk();
        RunFor(0.6);
        ASSERT_TRUE(sdk().IsInitialized());
    }

    // Records what each event of one format delivered.
    struct Seen {
        std::vector<std::string> events;
        std::vector<ErrorInfo> errors;
        std::vector<AdInfo> revenue;
    };
    // The handlers hold a reference to seen, so it must live as long as events can be raised.
    // Tests that watch in a loop replace the format's events with a fresh AdFormatEvents before
    // their Seen goes out of scope.
    void Watch(AdFormat format, Seen& seen) {
        AdFormatEvents& events = sdk().GetEvents(format);
        events.OnAdLoadedEvent.Subscribe([&seen](std::string, AdInfo) { seen.events.push_back("loaded"); });
        events.OnAdLoadFailedEvent.Subscribe([&seen](std::string, ErrorInfo error) {
            seen.events.push_back("load failed");
            seen.errors.push_back(error);
        });
        events.OnAdDisplayedEvent.Subscribe([&seen](std::string, AdInfo) { seen.events.push_back("displayed"); });
        events.OnAdHiddenEvent.Subscribe([&seen](std::string, AdInfo) { seen.events.push_back("hidden"); });
        events.OnAdClickedEvent.Subscribe([&seen](std::string, AdInfo) { seen.events.push_back("clicked"); });
        events.OnAdDisplayFailedEvent.Subscribe([&seen](std::string, ErrorInfo error, AdInfo) {
            seen.events.push_back("display failed");
            seen.errors.push_back(error);
        });
        events.OnAdRevenuePaidEvent.Subscribe([&seen](std::string, AdInfo info) {
            seen.events.push_back("revenue");
            seen.revenue.push_back(info);
        });
        events.OnAdReceivedRewardEvent.Subscribe(
            [&seen](std::string, Reward, AdInfo) { seen.events.push_back("reward"); });
    }
};

TEST_F(AdMediationSdkTest, StartsOnceAfterItsDelayAndNeverWithoutAKey) {
    int started = 0;
    sdk().OnSdkInitializedEvent.Subscribe([&started](SdkConfiguration) { ++started; });

    // Without a key the call only warns and leaves no start pending, so the later call with a key
    // begins its own full delay.
    sdk().InitializeSdk();
    RunFor(1.0);
    ExpectWarning("no SDK key");
    EXPECT_FALSE(sdk().IsInitialized());

    sdk().SetSdkKey("test-key");
    sdk().InitializeSdk();
    sdk().InitializeSdk();  // joins the pending start
    // 0.4 s is before the 0.5 s delay and 0.6 s after it. A count of one also shows that the
    // second InitializeSdk call did not raise the event again.
    RunFor(0.4);
    EXPECT_EQ(started, 0);
    RunFor(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(sdk().IsInitialized());
}

// Outcome is used only when Scripted is true. An ExpectedErrorCode of 0 stands for a filled load,
// after which the ad must be ready.
struct LoadCase {
    const char* Name;
    bool Scripted;
    LoadOutcome Outcome;
    NetworkReachability Network;
    std::vector<std::string> ExpectedEvents;
    int ExpectedErrorCode;
};

TEST_F(AdMediationSdkTest, ALoadIsAnsweredAfterTheLoadDelay) {
    const std::vector<LoadCase> cases = {
        {"filled", true, LoadOutcome::Fill, NetworkReachability::ReachableViaLocalAreaNetwork, {"loaded"}, 0},
        {"no fill",
         true,
         LoadOutcome::NoFill,
         NetworkReachability::ReachableViaLocalAreaNetwork,
         {"load failed"},
         AdMediationSdk::kNoFillCode},
        {"offline fails even when fill was scripted",
         true,
         LoadOutcome::Fill,
         NetworkReachability::NotReachable,
         {"load failed"},
         AdMediationSdk::kNoNetworkCode},
        {"carrier data counts as online",
         false,
         LoadOutcome::Fill,
         NetworkReachability::ReachableViaCarrierDataNetwork,
         {"loaded"},
         0},
    };
    Start();
    int unit = 0;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Seen seen;
        Watch(AdFormat::Interstitial, seen);
        Reachability::Set(c.Network);
        if (c.Scripted) {
            sdk().QueueLoadOutcome(AdFormat::Interstitial, c.Outcome);
        }
        // Each case gets its own unit, since an ad that filled in an earlier case could still be
        // ready under its old id.
        std::string id = "inter-" + std::to_string(unit++);

        sdk().LoadInterstitial(id);
        sdk().LoadInterstitial(id);  // already loading: no second answer
        // The two runs lie on either side of the 1 s load delay: nothing may arrive by 0.9 s, and
        // the single answer must be there by 1.1 s.
        RunFor(0.9);
        EXPECT_TRUE(seen.events.empty());
        RunFor(0.2);

        EXPECT_EQ(seen.events, c.ExpectedEvents);
        EXPECT_EQ(sdk().IsInterstitialReady(id), c.ExpectedErrorCode == 0);
        // The check for an empty list keeps a missing error from indexing past the end; the
        // comparison of events above already reports that failure.
        if (c.ExpectedErrorCode != 0 && !seen.errors.empty()) {
            EXPECT_EQ(seen.errors[0].code, c.ExpectedErrorCode);
        }
        // Drops the handlers that refer to this iteration's seen before it is destroyed.
        sdk().Interstitial = AdFormatEvents{};
    }
}

// Rates of 0 and 1 make every load's result certain, so the test does not depend on a random draw.
TEST_F(AdMediationSdkTest, FillRateDecidesUnscriptedLoads) {
    Start();
    for (float fillRate : {0.0f, 1.0f}) {
        SCOPED_TRACE(fillRate);
        // Starts from the current settings so that only the fill rate changes and the 1 s load
        // delay stays.
        AdMediationSettings settings = sdk().GetSettings();
        settings.fillRate = fillRate;
        sdk().Configure(settings);
        int loaded = 0;
        int failed = 0;
        sdk().Rewarded = AdFormatEvents{};
        sdk().Rewarded.OnAdLoadedEvent.Subscribe([&loaded](std::string, AdInfo) { ++loaded; });
        sdk().Rewarded.OnAdLoadFailedEvent.Subscribe([&failed](std::string, ErrorInfo) { ++failed; });

        for (int i = 0; i < 10; ++i) {
            // The rate is part of the id, as in "rewarded-0.000000-3", so the second round does
            // not meet units from the first. Ten separate units load side by side and are all
            // answered within one delay.
            sdk().LoadRewardedAd("rewarded-" + std::to_string(fillRate) + "-" + std::to_string(i));
        }
        RunFor(1.1);

        EXPECT_EQ(loaded, fillRate > 0.0f ? 10 : 0);
        EXPECT_EQ(failed, fillRate > 0.0f ? 0 : 10);
    }
}

struct ShowCase {
    const char* Name;
    ShowOutcome Outcome;
    std::vector<std::string> ExpectedEvents;
    double RunSeconds;
};

TEST_F(AdMediationSdkTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    // RunSeconds is just long enough for each outcome: 5.1 s covers the full 5 s show, 2.6 s is
    // enough for the early close, and a failure needs only the next frames. Revenue comes with the
    // display, so an ad closed early still pays but gives no reward.
    const std::vector<ShowCase> cases = {
        {"watched to the end", ShowOutcome::Completed, {"displayed", "revenue", "reward", "hidden"}, 5.1},
        {"closed early", ShowOutcome::ClosedEarly, {"displayed", "revenue", "hidden"}, 2.6},
        {"failed to display", ShowOutcome::DisplayFailed, {"display failed"}, 0.1},
    };
    Start();
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A shown ad is used up, so each case loads a new one. Watching begins after the load,
        // which keeps "loaded" out of the expected lists.
        sdk().LoadRewardedAd("rewarded");
        RunFor(1.1);
        Seen seen;
        Watch(AdFormat::Rewarded, seen);
        sdk().QueueShowOutcome(AdFormat::Rewarded, c.Outcome);

        sdk().ShowRewardedAd("rewarded");
        EXPECT_TRUE(seen.events.empty()) << "events come on the main loop, not inside the call";
        RunFor(c.RunSeconds);

        EXPECT_EQ(seen.events, c.ExpectedEvents);
        EXPECT_FALSE(sdk().GetShowingFullScreenAd().has_value());
        EXPECT_FALSE(sdk().IsRewardedAdReady("rewarded")) << "a shown ad is used up";
        sdk().Rewarded = AdFormatEvents{};
    }
}

TEST_F(AdMediationSdkTest, ShowingAnAdThatIsNotReadyFailsToDisplay) {
    Start();
    Seen seen;
    Watch(AdFormat::AppOpen, seen);

    sdk().ShowAppOpenAd("app-open");
    // The failure too waits for the main loop, and one frame is enough to deliver it.
    Tick();

    EXPECT_EQ(seen.events, (std::vector<std::string>{"display failed"}));
    EXPECT_EQ(seen.errors.at(0).code, AdMediationSdk::kNotReadyCode);
}

TEST_F(AdMediationSdkTest, AFullScreenAdPausesTheGameUntilThePlayerClosesIt) {
    Start();
    PauseListener& listener = GameObject::Create("Listener").AddComponent<PauseListener>();
    Seen seen;
    Watch(AdFormat::Rewarded, seen);
    sdk().LoadRewardedAd("rewarded");
    RunFor(1.1);

    sdk().ShowRewardedAd("rewarded");
    // The display and the pause both happen in the first frame after the show request.
    Tick();
    ASSERT_TRUE(sdk().GetShowingFullScreenAd().has_value());
    EXPECT_EQ(sdk().GetShowingFullScreenAd()->format, AdFormat::Rewarded);
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true}));
    sdk().ClickAd(AdFormat::Rewarded);
    RunFor(1.0);
    // Closing resumes the game and raises "hidden" inside the call: the checks below run without
    // another frame. No reward is due, as only about one of the five seconds was watched.
    sdk().CloseShowingAd();

    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "displayed", "revenue", "clicked", "hidden"}));
    // Goes past the moment the 5 s show would have ended by itself; a sixth event would mean a
    // late "hidden" or a reward.
    RunFor(6.0);
    EXPECT_EQ(seen.events.size(), 5u) << "the self-close of a closed ad does nothing";
}

TEST_F(AdMediationSdkTest, ABannerPaysOneImpressionPerLoadWhenOnScreen) {
    Start();
    Seen seen;
    Watch(AdFormat::Banner, seen);

    sdk().CreateBanner("banner", AdViewPosition::TopLeft);
    sdk().SetBannerExtraParameter("banner", "adaptive_banner", "false");
    sdk().ShowBanner("banner");  // asked on screen before it loaded
    RunFor(1.2);
    // Hiding and showing again uses the same loaded ad, so no second "revenue" may follow.
    sdk().HideBanner("banner");
    sdk().ShowBanner("banner");
    Tick();

    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "revenue"}));
    ASSERT_EQ(seen.revenue.size(), 1u);
    EXPECT_EQ(seen.revenue[0].adFormat, "BANNER");
    EXPECT_EQ(seen.revenue[0].adUnitIdentifier, "banner");
    EXPECT_TRUE(sdk().IsAdViewVisible("banner"));
    EXPECT_EQ(sdk().FindBannerExtraParameter("banner", "adaptive_banner"), std::optional<std::string>("false"));
    // Both show requests count as calls, although they led to a single paid impression.
    EXPECT_EQ(sdk().CountCalls("ShowBanner"), 2);
}

TEST_F(AdMediationSdkTest, RequestsBeforeTheStartAreIgnored) {
    Seen seen;
    Watch(AdFormat::Interstitial, seen);

    sdk().LoadInterstitial("inter");
    // Two seconds exceed the start and load delays together, so a request that was merely
    // postponed would have been answered by now. The ignored call is still counted.
    RunFor(2.0);

    ExpectWarning("has not started");
    EXPECT_TRUE(seen.events.empty());
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
}

}  // namespace
