/*
 * Shows a rewarded ad and closes it through the panel's own button, checking that the panel and
 * the SDK agree. The SDK must be started and the ad loaded before showing; the panel then appears
 * in the next frame under the name HouseAd, with the sorting order that puts it on top.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "packages/ads/AdMediationSdk.h"
#include "packages/ads/HouseAdPanel.h"
#include "tests/support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class HouseAdPanelTest : public testing_support::UiFixture {
protected:
    HouseAdPanelTest() {
        AdMediationSettings settings;
        settings.startSeconds = 0.5f;
        settings.loadSeconds = 1.0f;
        settings.showSeconds = 5.0f;
        AdMediationSdk::Get().Configure(settings);
    }
};

TEST_F(HouseAdPanelTest, AFullScreenAdIsDrawnOverEverythingUntilThePlayerClosesIt) {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.SetSdkKey("test-key");
    sdk.InitializeSdk();
    RunFor(0.6);
    sdk.LoadRewardedAd("rewarded");
    RunFor(1.1);
    int rewards = 0;
    int hidden = 0;
    sdk.Rewarded.OnAdReceivedRewardEvent.Subscribe([&rewards](std::string, Reward, AdInfo) { ++rewards; });
    sdk.Rewarded.OnAdHiddenEvent.Subscribe([&hidden](std::string, AdInfo) { ++hidden; });

    sdk.ShowRewardedAd("rewarded");
    Tick();
    GameObject* panel = GameObject::Find("HouseAd");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, HouseAdPanel::kSortingOrder);
    // The press comes one frame into a 5 s show, so the ad must report hidden once and give no
    // reward. The following frame lets the panel disappear.
    ASSERT_TRUE(ui().PressButton("HouseAd/Close"));
    Tick();

    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(rewards, 0) << "closed before its end";
    EXPECT_EQ(GameObject::Find("HouseAd"), nullptr);
    EXPECT_FALSE(sdk.GetShowingFullScreenAd().has_value());
}

}  // namespace
