/*
 * Runs an ads wrapper against a mediation SDK whose load results can be scripted, then reads back
 * the SDK's call record, the wrapper's flags and the log. The usual path is to queue outcomes,
 * create a wrapper, step the clock with Tick, RunFor or RunUntil, and compare. An outcome has to
 * be queued before the load it is meant for. The helper that starts a wrapper returns with the
 * first loads still pending, so a test that needs ready ads steps a further load time. Call counts
 * include the calls made at start-up.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/analytics/AttributionSdk.h"
#include "services/AdsManagerWrapper.h"
#include "services/Lumeq_AdIDs.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AdsManagerWrapperTest : public testing_support::ServicesFixture {
protected:
    [[nodiscard]] static AdMediationSdk& sdk() { return AdMediationSdk::Get(); }

    // Runs no frame itself, so a test can still set fields such as TestDevices before the first
    // Tick.
    AdsManagerWrapper& MakeWrapper(const std::string& name = "AdsManager") {
        return GameObject::Create(name).AddComponent<AdsManagerWrapper>();
    }

    // A wrapper whose SDK has started; the first loads are on their way. No app-open ad fills unless asked, so
    // the cold-start ad stays out of tests about other formats.
    AdsManagerWrapper& StartWrapper(bool appOpenFills = false) {
        if (!appOpenFills) {
            // Has to be queued before the wrapper exists, because the app-open load goes out
            // during the start below.
            sdk().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
        }
        AdsManagerWrapper& wrapper = MakeWrapper();
        Tick();
        // The extra 0.05 s steps past the moment the SDK reports its start, yet ends before the
        // first loads are answered.
        RunFor(kSdkStartSeconds + 0.05);
        EXPECT_TRUE(wrapper.isAdSdkInitiallized);
        return wrapper;
    }

    // The pictures start switched off, so one found active later was switched on by the wrapper. A
    // prefix of CPBanner with a count of 3 gives CPBanner0 to CPBanner2.
    std::vector<Ref<GameObject>> MakePictures(const std::string& prefix, int count) {
        std::vector<Ref<GameObject>> pictures;
        for (int i = 0; i < count; ++i) {
            GameObject& picture = GameObject::Create(prefix + std::to_string(i));
            picture.SetActive(false);
            pictures.emplace_back(&picture);
        }
        return pictures;
    }

    // Gives positions rather than objects, so a rotation can be compared as {0}, {1}, {2}. An
    // empty result means that no picture is on. The Refs are dereferenced unchecked and must be
    // valid.
    [[nodiscard]] static std::vector<int> ActiveIndices(const std::vector<Ref<GameObject>>& pictures) {
        std::vector<int> active;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i]->IsActiveSelf()) {
                active.push_back(static_cast<int>(i));
            }
        }
        return active;
    }
};

TEST_F(AdsManagerWrapperTest, StartUpReadsTheSettingsAndSetsUpEveryFormat) {
    AdsManagerWrapper& wrapper = StartWrapper();

    EXPECT_EQ(AdsManagerWrapper::Instance.Resolve(), &wrapper);
    EXPECT_EQ(wrapper.GetGameObject().GetSceneHandle(), World::kDontDestroyOnLoadScene);
    EXPECT_FALSE(wrapper.InterID.empty());
    EXPECT_TRUE(sdk().HasSdkKey());
    EXPECT_EQ(sdk().CountCalls("CreateBanner"), 1);
    EXPECT_EQ(sdk().CountCalls("CreateMRec"), 1);
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
    EXPECT_EQ(sdk().CountCalls("LoadRewardedAd"), 1);
    EXPECT_EQ(sdk().CountCalls("LoadAppOpenAd"), 1);
    // Compared as an optional, so a parameter that was never set fails as well as one with another
    // value.
    EXPECT_EQ(sdk().FindBannerExtraParameter(wrapper.BannerID, "adaptive_banner"), std::optional<std::string>("false"));
    EXPECT_EQ(AdsManagerWrapper::iAdStatus, AdLoadingStatus::Loading);
    // Searches each message for the ids as substrings. find returns 0 for an empty string, so
    // these checks also rely on the id and the key being filled in, which is expected above.
    for (const LogEntry& entry : log().Entries()) {
        EXPECT_EQ(entry.message.find(wrapper.InterID), std::string::npos) << "a unit id reached the log";
        EXPECT_EQ(entry.message.find(wrapper.SdkKey), std::string::npos) << "the SDK key reached the log";
    }
}

TEST_F(AdsManagerWrapperTest, ASecondWrapperDestroysItsOwnObjectAndLeavesInstance) {
    AdsManagerWrapper& first = MakeWrapper("First");
    // Held as a Ref because the object is expected to be destroyed; a plain reference could not be
    // asked about that afterwards.
    Ref<GameObject> secondObject(&MakeWrapper("Second").GetGameObject());
    RunFor(kSdkStartSeconds + 0.1);

    EXPECT_FALSE(secondObject.IsValid());
    EXPECT_EQ(AdsManagerWrapper::Instance.Resolve(), &first);
    // One start for two wrappers: the duplicate must not reach the SDK before it is destroyed.
    EXPECT_EQ(sdk().CountCalls("InitializeSdk"), 1);
}

TEST_F(AdsManagerWrapperTest, DuplicateLoadRequestsAreIgnoredWhileOneIsLoading) {
    AdsManagerWrapper& wrapper = StartWrapper();
    ASSERT_EQ(AdsManagerWrapper::iAdStatus, AdLoadingStatus::Loading);

    // The start-up loads are still pending here, so these three requests must leave both counts at
    // 1.
    wrapper.LoadInterstitial();
    wrapper.LoadInterstitial();
    wrapper.LoadRewardedAd();

    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
    EXPECT_EQ(sdk().CountCalls("LoadRewardedAd"), 1);
    // StartWrapper already ran a little past the load request, so one more load time is enough to
    // get the answer.
    RunFor(kAdLoadSeconds);
    EXPECT_EQ(AdsManagerWrapper::iAdStatus, AdLoadingStatus::Loaded);
    wrapper.LoadInterstitial();
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1) << "a ready interstitial is not loaded again";
}

TEST_F(AdsManagerWrapperTest, LoadRetriesBackOffFromTwoToSixtyFourSeconds) {
    const std::vector<double> expectedDelays = {2, 4, 8, 16, 32, 64, 64};
    // The bound is inclusive on purpose: seven delays need eight failures, the start-up load and
    // the seven retries. The delay after failure n is 2 to the power n, capped at 64, so failure 3
    // waits 8 s and failure 7 waits 64 s.
    for (std::size_t i = 0; i <= expectedDelays.size(); ++i) {
        sdk().QueueLoadOutcome(AdFormat::Interstitial, LoadOutcome::NoFill);
        sdk().QueueLoadOutcome(AdFormat::Rewarded, LoadOutcome::NoFill);
    }
    AdsManagerWrapper& wrapper = StartWrapper();
    RunUntil([] { return AdsManagerWrapper::iAdStatus == AdLoadingStatus::NoInventory; }, kAdLoadSeconds + 0.1);

    for (std::size_t i = 0; i < expectedDelays.size(); ++i) {
        SCOPED_TRACE("failure " + std::to_string(i + 1));
        EXPECT_EQ(wrapper.retryAttemptIAD, static_cast<int>(i + 1));
        int loads = sdk().CountCalls("LoadInterstitial");
        // RunUntil returns the seconds that passed. The 70 s limit lies above the longest delay,
        // so a retry that never comes yields about 70 and fails the comparison.
        double delay = RunUntil([loads] { return AdMediationSdk::Get().CountCalls("LoadInterstitial") > loads; }, 70.0);
        EXPECT_NEAR(delay, expectedDelays[i], 0.05);
        // Waits for the retry to be answered; otherwise the next round would read the attempt
        // count before this failure had raised it.
        RunUntil([] { return AdsManagerWrapper::iAdStatus != AdLoadingStatus::Loading; }, kAdLoadSeconds + 0.1);
    }
    EXPECT_EQ(wrapper.retryAttempt, static_cast<int>(expectedDelays.size() + 1)) << "the rewarded video backs off too";

    // The eight scripted failures are used up, so the ninth load fills. It goes out up to 64 s
    // after the last failure.
    RunUntil([] { return AdsManagerWrapper::iAdStatus == AdLoadingStatus::Loaded; }, 70.0);
    EXPECT_EQ(wrapper.retryAttemptIAD, 0) << "a successful load resets the count";
}

TEST_F(AdsManagerWrapperTest, TheSdkStartIsRetriedAtMostOncePerTwentySeconds) {
    Reachability::Set(NetworkReachability::NotReachable);
    AdsManagerWrapper& wrapper = MakeWrapper();
    wrapper.TestDevices = {"test-device"};
    Tick();
    EXPECT_EQ(sdk().CountCalls("InitializeSdk"), 0) << "offline: no start";

    wrapper.ShowInterstitial();  // offline retry: closes the gate for 20 s
    EXPECT_FALSE(wrapper.IfCanTryToInitializeAgain);
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Ten seconds into the closed gate: the device is online again, but the call below must still
    // not start the SDK.
    RunFor(10.0);
    wrapper.ShowInterstitial();
    EXPECT_EQ(sdk().CountCalls("InitializeSdk"), 0);
    // Brings the total to 20.05 s since the gate closed, just past its 20 s.
    RunFor(10.05);
    EXPECT_TRUE(wrapper.IfCanTryToInitializeAgain);
    wrapper.ShowInterstitial();
    // A second call in the same frame must not add another start.
    wrapper.ShowInterstitial();

    EXPECT_EQ(sdk().CountCalls("InitializeSdk"), 1);
    EXPECT_EQ(sdk().GetTestDeviceAdvertisingIdentifiers(), (std::vector<std::string>{"test-device"}));
    RunFor(kSdkStartSeconds + 0.05);
    EXPECT_TRUE(wrapper.isAdSdkInitiallized);
    EXPECT_EQ(sdk().CountCalls("LoadAppOpenAd"), 1) << "the retry start-up sets the app-open ad up too";
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 1);
}

// A format set up twice would have two handlers on each event, so one video would pay two rewards
// and report its revenue twice.
TEST_F(AdsManagerWrapperTest, ARetryDuringAPendingStartSetsEachFormatUpOnce) {
    AdMediationSettings slowStart = sdk().GetSettings();
    // A 30 s start leaves the first start pending while the show call below makes its retry.
    slowStart.startSeconds = 30.0f;
    sdk().Configure(slowStart);
    sdk().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = MakeWrapper();
    Tick();
    wrapper.ShowInterstitial();  // not started yet: retries while the first start is pending
    RunFor(30.0 + kAdLoadSeconds + 0.1);
    ASSERT_TRUE(wrapper.isAdSdkInitiallized);
    int rewards = 0;
    // Other formats may have reported revenue by now, so the check below measures the growth and
    // not the total.
    std::size_t reportsBefore = AttributionSdk::Get().GetTrackedAdRevenue().size();

    wrapper.ShowRewardedVideo([&rewards] { ++rewards; });
    RunFor(kAdShowSeconds + 0.1);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AttributionSdk::Get().GetTrackedAdRevenue().size(), reportsBefore + 1u) << "one revenue report";
    // Counts the subscriptions directly, which also covers the banner, whose revenue reports are
    // not measured here.
    EXPECT_EQ(sdk().Rewarded.OnAdReceivedRewardEvent.GetHandlerCount(), 1u);
    EXPECT_EQ(sdk().Banner.OnAdRevenuePaidEvent.GetHandlerCount(), 1u);
}

TEST_F(AdsManagerWrapperTest, ARewardedVideoThatIsNotReadyDropsTheCallbackAndOnlyLoads) {
    sdk().QueueLoadOutcome(AdFormat::Rewarded, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = StartWrapper();
    RunFor(kAdLoadSeconds + 0.05);
    int rewards = 0;

    wrapper.ShowRewardedVideo([&rewards] { ++rewards; });
    EXPECT_FALSE(static_cast<bool>(AdsManagerWrapper::NotifyReward));
    // The second load comes from the show call: the first failure's own retry is due only after 2
    // s, and about 0.1 s has passed since it.
    EXPECT_EQ(sdk().CountCalls("LoadRewardedAd"), 2);
    RunFor(kAdLoadSeconds + 0.05);
    wrapper.ShowRewardedVideo([&rewards] { ++rewards; });
    RunFor(kAdShowSeconds + 0.1);

    // Both calls pass a callback that raises the same counter, so a kept first callback could show
    // up as 2.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(static_cast<bool>(AdsManagerWrapper::NotifyReward)) << "the callback stays stored after its reward";
    EXPECT_FALSE(AdsManagerWrapper::ForeGroundedAD) << "coming back from the video used up the own-absence flag";
    EXPECT_EQ(sdk().CountCalls("ShowAppOpenAd"), 0);
    EXPECT_TRUE(AdsManagerWrapper::RewardVideoShowed);
}

TEST_F(AdsManagerWrapperTest, ALoadedBannerAlwaysGoesOnScreenButALoadedMRecWaitsToBeAskedFor) {
    AdsManagerWrapper& wrapper = StartWrapper();
    RunFor(kAdLoadSeconds + 0.05);

    // No show call has been made, so the banner came on screen through its load alone.
    EXPECT_TRUE(wrapper.isSmallBannerLoaded);
    EXPECT_TRUE(wrapper.isSBannerDisplayed);
    EXPECT_TRUE(sdk().IsAdViewVisible(wrapper.BannerID));
    EXPECT_TRUE(wrapper.isMediumBannerLoaded);
    EXPECT_FALSE(wrapper.isMBannerDisplayed);
    EXPECT_FALSE(sdk().IsAdViewVisible(wrapper.RectBannerID));

    wrapper.ShowMediumBanner();
    EXPECT_TRUE(sdk().IsAdViewVisible(wrapper.RectBannerID));
    wrapper.HideMediumBanner();
    EXPECT_FALSE(sdk().IsAdViewVisible(wrapper.RectBannerID));
}

TEST_F(AdsManagerWrapperTest, CrossPromotionBannersRotateWhileNoBannerHasLoaded) {
    sdk().QueueLoadOutcome(AdFormat::Banner, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = StartWrapper();
    wrapper.CPSmallBanner = MakePictures("CPBanner", 3);
    RunFor(kAdLoadSeconds + 0.05);
    // The pictures stand in only while no banner is loaded, so the rotation below means nothing
    // unless the load has failed.
    ASSERT_EQ(AdsManagerWrapper::smallBannerStatus, AdLoadingStatus::NoInventory);

    std::vector<std::vector<int>> shown;
    // Four calls over three pictures show the wrap back to index 0, and the single index in each
    // entry shows that the previous picture was switched off.
    for (int i = 0; i < 4; ++i) {
        wrapper.ShowSmallBanner();
        shown.push_back(ActiveIndices(wrapper.CPSmallBanner));
    }
    wrapper.HideSmallBannerEvent();

    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{0}, {1}, {2}, {0}}));
    EXPECT_TRUE(ActiveIndices(wrapper.CPSmallBanner).empty());
    EXPECT_FALSE(wrapper.isCP_SM_Showing);
    // With an empty list there is no index to pick, so the call must return without setting the
    // showing flag.
    wrapper.CPSmallBanner.clear();
    wrapper.ShowSmallBanner();
    EXPECT_FALSE(wrapper.isCP_SM_Showing) << "no pictures, nothing shown";
}

TEST_F(AdsManagerWrapperTest, ALoadedMRecReplacesTheCrossPromotionMRecOnScreen) {
    AdMediationSettings slowLoads = sdk().GetSettings();
    // With a 3 s load the MRec is still on its way when it is asked for, so a picture takes its
    // place first.
    slowLoads.loadSeconds = 3.0f;
    sdk().Configure(slowLoads);
    AdsManagerWrapper& wrapper = StartWrapper();
    wrapper.CPMRec = MakePictures("CPMRec", 2);

    wrapper.ShowMediumBanner();
    EXPECT_EQ(ActiveIndices(wrapper.CPMRec), (std::vector<int>{0}));
    RunFor(3.05);

    EXPECT_TRUE(ActiveIndices(wrapper.CPMRec).empty());
    EXPECT_FALSE(wrapper.isCP_MRec_Showing);
    // The earlier request is remembered: unlike an MRec nobody asked for, this one goes on screen
    // when its load completes.
    EXPECT_TRUE(wrapper.isMBannerDisplayed);
    EXPECT_TRUE(sdk().IsAdViewVisible(wrapper.RectBannerID));
}

TEST_F(AdsManagerWrapperTest, TheCrossPromotionInterstitialFreezesTheGameUntilItsPanelCloses) {
    sdk().QueueLoadOutcome(AdFormat::Interstitial, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = StartWrapper();
    wrapper.CPinter = MakePictures("CPInter", 2);

    wrapper.ShowCrossPermotion_Interstitial();
    EXPECT_EQ(ActiveIndices(wrapper.CPinter), (std::vector<int>{0}));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    float gameTime = Time::time();
    // RunFor keeps stepping frames while the time scale is 0, but game time must not move at all,
    // hence the exact comparison.
    RunFor(1.0);
    EXPECT_EQ(Time::time(), gameTime);

    wrapper.Close_CP_Interstitial(wrapper.CPinter[0]);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ActiveIndices(wrapper.CPinter).empty());
    wrapper.ShowCrossPermotion_Interstitial();
    // The rotation goes on from where it stopped, so the second showing uses picture 1.
    EXPECT_EQ(ActiveIndices(wrapper.CPinter), (std::vector<int>{1}));
    wrapper.Close_CP_Interstitial(wrapper.CPinter[1]);
}

TEST_F(AdsManagerWrapperTest, ShowingAReadyInterstitialMarksTheOwnAbsence) {
    AdsManagerWrapper& wrapper = StartWrapper();
    RunFor(kAdLoadSeconds + 0.05);

    wrapper.ShowInterstitial();

    // Both flags are checked before any frame runs, so they have to be set within the show call
    // itself.
    EXPECT_TRUE(AdsManagerWrapper::InterstitialShowd);
    EXPECT_TRUE(AdsManagerWrapper::ForeGroundedAD);
    EXPECT_EQ(sdk().CountCalls("ShowInterstitial"), 1);
    RunFor(kAdShowSeconds + 0.1);
    EXPECT_EQ(sdk().CountCalls("LoadInterstitial"), 2) << "a closed interstitial loads the next one";
}

TEST_F(AdsManagerWrapperTest, RemovedAdsMakeEveryBannerAndInterstitialCallDoNothing) {
    AdsManagerWrapper& wrapper = StartWrapper();
    RunFor(kAdLoadSeconds + 0.05);
    wrapper.CPSmallBanner = MakePictures("CPBanner", 1);
    // The loaded banner is already on screen. Hiding it first means that a show call which ignored
    // the key would change the flag checked below.
    wrapper.HideSmallBannerEvent();
    // Taken after the hide, so calls made by hiding are not counted against the ones below.
    std::size_t callsBefore = sdk().GetCalls().size();

    // Written after the wrapper has started, so the key must be read at each call and not once at
    // start-up.
    PlayerPrefs::SetInt("RemoveAds", 1);
    wrapper.ShowInterstitial();
    wrapper.ShowSmallBanner();
    wrapper.ShowSecondBanner();
    wrapper.ShowMediumBanner();
    wrapper.ShowAppOpenAdIfReady();
    wrapper.ShowCrossPermotion_SmallBanner();

    // Compares the whole call record, so a stray load or hide would be caught as well as a show.
    EXPECT_EQ(sdk().GetCalls().size(), callsBefore);
    EXPECT_FALSE(AdsManagerWrapper::ForeGroundedAD);
    EXPECT_FALSE(wrapper.isSBannerDisplayed);
    EXPECT_TRUE(ActiveIndices(wrapper.CPSmallBanner).empty());
    int rewards = 0;
    wrapper.ShowRewardedVideo([&rewards] { ++rewards; });
    RunFor(kAdShowSeconds + 0.1);
    EXPECT_EQ(rewards, 1) << "rewarded videos are the player's choice and stay";
}

}  // namespace
