/*
 * Follows a reward panel from being switched on to its end: a bar fills, a video starts if one is
 * ready, and otherwise a message says why not. A video watched to its end leads to the reward,
 * which may add coins to the saved balance. The panel works with the ads wrapper through static
 * state, including a flag for runs opened from the MRec screen, which must be cleared when the run
 * ends. Tests therefore start the wrapper first, build the panel second, and then step the clock
 * through the bar and the video.
 */
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/ads/AdMediationSdk.h"
#include "services/AdsManagerWrapper.h"
#include "services/Reward_Video_Loading.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Reward_Video_LoadingTest : public testing_support::ServicesFixture {
protected:
    [[nodiscard]] static AdMediationSdk& sdk() { return AdMediationSdk::Get(); }

    // A started wrapper whose first loads are answered (a rewarded video is ready unless scripted otherwise).
    AdsManagerWrapper& StartWrapper() {
        sdk().QueueLoadOutcome(AdFormat::AppOpen, LoadOutcome::NoFill);
        AdsManagerWrapper& wrapper = GameObject::Create("AdsManager").AddComponent<AdsManagerWrapper>();
        Tick();
        // Covers the SDK start and the first loads together, so the formats are answered when this
        // returns.
        RunFor(kSdkStartSeconds + kAdLoadSeconds + 0.1);
        return wrapper;
    }

    // A switched-off panel with its bar, its message panel and the message text, on a canvas, ready to be
    // switched on by a button.
    Reward_Video_Loading& MakePanel(bool reward2x) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        // The message is a sibling of the panel under the canvas, not its child, so it stays
        // visible when the panel switches itself off.
        GameObject& message = GameObject::Create("RewardMessage");
        message.GetTransform().SetParent(&canvas.GetTransform(), false);
        Text& text = message.AddComponent<Text>();
        message.SetActive(false);
        // Created inactive so that the panel does not begin its run before the bar, the text and
        // the message are assigned.
        GameObject& object = GameObject::CreateInactive("RewardLoadingPanel");
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
        Reward_Video_Loading& panel = object.AddComponent<Reward_Video_Loading>();
        GameObject& bar = GameObject::Create("Bar");
        bar.GetTransform().SetParent(&object.GetTransform(), false);
        Image& image = bar.AddComponent<Image>();
        image.type = ImageType::Filled;
        panel.Bar = Ref<Image>(&image);
        panel.Notification = Ref<Text>(&text);
        panel.Reward_2X = reward2x;
        panel.MessagePanel = Ref<GameObject>(&message);
        // Links the panel to a wrapper that already exists, which ShowRewardVideo2x needs in order
        // to open it. A later panel replaces an earlier one, and without a wrapper the step is
        // skipped.
        if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.Resolve()) {
            ads->RewardLoadingPanel = Ref<GameObject>(&object);
        }
        return panel;
    }

    // Checks the Ref before using it, so a panel without a message counts as not shown.
    [[nodiscard]] static bool IsMessageShown(const Reward_Video_Loading& panel) {
        return panel.MessagePanel.IsValid() && panel.MessagePanel->IsActiveSelf();
    }
};

struct CoinCase {
    int Balance;
    int ExpectedBonus;
};

// Pairs on both sides of each edge: a balance of 1000 still earns 400 and 1001 earns 1000, while
// 4000 earns 1000 and 4001 earns 2000.
const CoinCase kCoinCases[] = {
    {0, 400}, {1000, 400}, {1001, 1000}, {4000, 1000}, {4001, 2000}, {250000, 2000},
};

TEST_F(Reward_Video_LoadingTest, TheCoinBonusIsGradedByTheBalanceAtThePanelsEdges) {
    Reward_Video_Loading& panel = MakePanel(true);
    for (const CoinCase& c : kCoinCases) {
        SCOPED_TRACE(c.Balance);
        PlayerPrefs::SetInt("TotalCoins", c.Balance);

        // Called directly, with no video and with the panel still switched off, so the grading is
        // tested alone.
        panel.GiveReward();

        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), c.Balance + c.ExpectedBonus);
        EXPECT_EQ(panel.Notification->text, Reward_Video_Loading::kRewardText);
        EXPECT_TRUE(IsMessageShown(panel));
    }
}

TEST_F(Reward_Video_LoadingTest, AReadyVideoStartsAfterHalfASecondAndItsRewardAddsCoins) {
    StartWrapper();
    Reward_Video_Loading& panel = MakePanel(true);
    // Falls in the middle grade, so the reward is 1000 and the balance ends at 2500.
    PlayerPrefs::SetInt("TotalCoins", 1500);

    panel.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(panel.Loading_Time, 0.5f);
    EXPECT_EQ(panel.Notification->text, Reward_Video_Loading::kReadyText);
    // Half of the 0.5 s has passed, so the bar should be about half full.
    RunFor(0.25);
    EXPECT_NEAR(panel.Bar->GetFillAmount(), 0.5f, 0.05f);
    RunFor(0.2);
    EXPECT_TRUE(panel.GetGameObject().IsActiveSelf());
    // The steps add up to 0.45 s at the check above and 0.55 s here, one on each side of the 0.5 s
    // loading time.
    RunFor(0.1);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf()) << "the panel switches itself off as the video starts";
    EXPECT_TRUE(panel.check);
    RunFor(kAdShowSeconds + 0.1);

    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2500);
    EXPECT_TRUE(IsMessageShown(panel));
    EXPECT_TRUE(log().Has(LogLevel::Info, "Reward is given"));
}

// The granted path runs when the video pays out, and not when the video is closed early or fails.
TEST_F(Reward_Video_LoadingTest, TheGrantedPathRunsOnlyForAVideoWatchedToTheEnd) {
    struct Row {
        const char* name;
        // False leaves the SDK's own default, which plays the video to the end; true queues the
        // row's outcome.
        bool script;
        ShowOutcome outcome;
        int expectedGrants;
    };
    const Row rows[] = {
        {"watched to the end", false, ShowOutcome::Completed, 1},
        {"closed early", true, ShowOutcome::ClosedEarly, 0},
        {"failed to show", true, ShowOutcome::DisplayFailed, 0},
    };
    StartWrapper();
    Reward_Video_Loading& panel = MakePanel(false);
    int grants = 0;
    // Added once for all rows, so the counter is set back to 0 at the start of each.
    panel.onRewardGranted.AddListener([&grants] { ++grants; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        grants = 0;
        // The previous row used up its video, so the next one needs time to load.
        RunFor(kAdLoadSeconds + 0.1);
        if (row.script) {
            sdk().QueueShowOutcome(AdFormat::Rewarded, row.outcome);
        }

        panel.GetGameObject().SetActive(true);
        EXPECT_EQ(grants, 0) << "opening the panel grants nothing";
        // Covers the 0.5 s bar, the video itself and a margin on both.
        RunFor(0.6 + kAdShowSeconds + 0.1);

        EXPECT_EQ(grants, row.expectedGrants);
        panel.MessagePanel->SetActive(false);
    }
}

// Shows that coins and message depend on Reward_2X: the video is paid out and logged, but the
// balance stays at 10.
TEST_F(Reward_Video_LoadingTest, APanelWithoutCoinsOnlyWritesTheDebugLineOnReward) {
    StartWrapper();
    Reward_Video_Loading& panel = MakePanel(false);
    PlayerPrefs::SetInt("TotalCoins", 10);

    panel.GetGameObject().SetActive(true);
    RunFor(0.55 + kAdShowSeconds + 0.1);

    EXPECT_EQ(sdk().CountCalls("ShowRewardedAd"), 1);
    EXPECT_TRUE(log().Has(LogLevel::Info, "Reward is given"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 10);
    EXPECT_FALSE(IsMessageShown(panel));
}

struct NoVideoCase {
    const char* Name;
    bool WithWrapper;
    bool Online;
    // Seconds until the panel gives up. Offline ends after 0.5 s, while the other two cases wait
    // the full 8 s for a video.
    double ExpectedSeconds;
    std::string_view ExpectedText;
};

TEST_F(Reward_Video_LoadingTest, WithoutAVideoThePanelSaysWhyOnceTheBarIsFull) {
    const std::vector<NoVideoCase> cases = {
        {"no ad wrapper", false, true, 8.0, Reward_Video_Loading::kOfflineText},
        {"offline", true, false, 0.5, Reward_Video_Loading::kOfflineText},
        {"no video came", true, true, 8.0, Reward_Video_Loading::kNotAvailableText},
    };
    for (const NoVideoCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The wrapper made for the second row stays for the third, which is why the row without a
        // wrapper has to come first.
        if (c.WithWrapper && !AdsManagerWrapper::Instance.IsValid()) {
            // Enough failures for the start-up load, the retries and the panel's own requests, so
            // that no video becomes ready in either row.
            for (int i = 0; i < 10; ++i) {
                sdk().QueueLoadOutcome(AdFormat::Rewarded, LoadOutcome::NoFill);
            }
            StartWrapper();
        }
        // Set after the wrapper has started, because the SDK does not start while the device is
        // offline.
        Reachability::Set(c.Online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable);
        Reward_Video_Loading& panel = MakePanel(true);

        panel.GetGameObject().SetActive(true);
        double seconds = RunUntil([&panel] { return panel.check; }, 10.0);

        EXPECT_NEAR(seconds, c.ExpectedSeconds, 0.05);
        EXPECT_EQ(panel.Notification->text, c.ExpectedText);
        EXPECT_TRUE(IsMessageShown(panel));
        EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
    }
}

// The bar first fills at the 8 s rate, so after 3 s it stands at 3/8, or 0.375. Once the video is
// ready it fills at the 0.5 s rate, and the remaining 0.625 takes 0.625 times 0.5, or 0.3125 s.
TEST_F(Reward_Video_LoadingTest, AVideoThatLoadsThreeSecondsInFinishesTheBarAboutAThirdOfASecondLater) {
    AdMediationSettings settings = sdk().GetSettings();
    settings.loadSeconds = 3.0f;
    sdk().Configure(settings);
    sdk().QueueLoadOutcome(AdFormat::Rewarded, LoadOutcome::NoFill);
    AdsManagerWrapper& wrapper = StartWrapper();
    // Loads take 3 s here, longer than StartWrapper allows for, so the first failure has to be
    // awaited.
    RunUntil([] { return AdsManagerWrapper::rAdStatus == AdLoadingStatus::NoInventory; }, 5.0);
    wrapper.CancelInvoke("LoadRewardedAd");  // the panel asks for the next video, not the back-off
    Reward_Video_Loading& panel = MakePanel(true);

    panel.GetGameObject().SetActive(true);  // asks for a video, which takes 3 s
    double seconds = RunUntil([&panel] { return panel.check; }, 10.0);

    EXPECT_NEAR(seconds, 3.0 + 0.3125, 0.05);
    EXPECT_EQ(sdk().CountCalls("ShowRewardedAd"), 1);
}

TEST_F(Reward_Video_LoadingTest, APanelOpenedFromTheMRecScreenAddsNoCoinsAndClosingBringsTheMRecBack) {
    AdsManagerWrapper& wrapper = StartWrapper();
    wrapper.ShowMediumBanner();
    Reward_Video_Loading& panel = MakePanel(true);
    PlayerPrefs::SetInt("TotalCoins", 100);

    // Passing true marks the run as opened from the MRec screen. The MRec is hidden and the linked
    // panel is switched on.
    wrapper.ShowRewardVideo2x(true);
    EXPECT_FALSE(sdk().IsAdViewVisible(wrapper.RectBannerID));
    EXPECT_TRUE(panel.GetGameObject().IsActiveSelf());
    RunFor(0.55 + kAdShowSeconds + 0.1);
    // A balance of 100 would normally earn 400; the MRec flag holds the coins back, although the
    // message still appears.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 100);
    EXPECT_TRUE(IsMessageShown(panel));
    EXPECT_TRUE(Reward_Video_Loading::ShowMRECAfterVideo) << "the run ends when the message closes";
    wrapper.CloseRewardVideoNotification();

    EXPECT_FALSE(IsMessageShown(panel));
    EXPECT_TRUE(sdk().IsAdViewVisible(wrapper.RectBannerID));
    EXPECT_FALSE(Reward_Video_Loading::ShowMRECAfterVideo);
}

struct EndedEarlyCase {
    const char* Name;
    ShowOutcome Outcome;
};

// A flag left set after a failed run would hold back the coins of the next reward, even one from
// another screen.
TEST_F(Reward_Video_LoadingTest, AVideoThatEndsWithoutARewardClearsTheMRecFlagSoLaterRewardsPay) {
    const std::vector<EndedEarlyCase> cases = {
        {"closed early", ShowOutcome::ClosedEarly},
        {"failed to show", ShowOutcome::DisplayFailed},
    };
    AdsManagerWrapper& wrapper = StartWrapper();
    for (const EndedEarlyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        wrapper.ShowMediumBanner();
        Reward_Video_Loading& panel = MakePanel(true);
        // The first row used up its video, so the second waits here until another is ready.
        RunUntil([] { return AdsManagerWrapper::Instance->IsRewardedAdReady(); }, 5.0);
        sdk().QueueShowOutcome(AdFormat::Rewarded, c.Outcome);
        PlayerPrefs::SetInt("TotalCoins", 0);

        wrapper.ShowRewardVideo2x(true);
        RunFor(0.55 + kAdShowSeconds + 0.1);

        EXPECT_FALSE(Reward_Video_Loading::ShowMRECAfterVideo);
        EXPECT_TRUE(sdk().IsAdViewVisible(wrapper.RectBannerID)) << "the MREC comes back with the run's end";
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 0);
        // From a balance of 0 this adds 400, which it could not do if the flag were still set.
        panel.GiveReward();  // the next panel's reward
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 400);
    }
}

}  // namespace
