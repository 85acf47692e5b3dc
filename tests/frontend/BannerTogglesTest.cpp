/*
 * Checks how two panel components drive the banners when their panel is shown and hidden, with and
 * without the ads wrapper. Each test builds an inactive panel, adds the component, and then
 * switches the panel on and off as a menu would. The result is read from the ad SDK, and in the
 * first test also from the wrapper's own flag, as the two have to agree.
 */
#include "engine/core/GameObject.h"
#include "frontend/EnableMEdiumBanner.h"
#include "frontend/ShowBanner.h"
#include "packages/ads/AdMediationSdk.h"
#include "services/AdsManagerWrapper.h"
#include "tests/frontend/FrontendFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BannerTogglesTest : public testing_support::FrontendFixture {
protected:
    [[nodiscard]] static bool IsVisible(const std::string& adUnitId) {
        return AdMediationSdk::Get().IsAdViewVisible(adUnitId);
    }

    static GameObject& MakePanel(const char* name) {
        // Switched off before any component is added, so a component's OnEnable runs when the test
        // activates the panel and not while it is being added.
        GameObject& panel = GameObject::Create(name);
        panel.SetActive(false);
        return panel;
    }
};

TEST_F(BannerTogglesTest, AnMrecPanelHidesTheSmallBannerWhileItIsVisible) {
    AdsManagerWrapper& ads = StartAdsWrapper();
    ASSERT_TRUE(IsVisible(ads.BannerID)) << "a loaded banner goes on screen by itself";
    GameObject& exitPanel = MakePanel("ExitGamePannel");
    exitPanel.AddComponent<EnableMEdiumBanner>();

    exitPanel.SetActive(true);
    EXPECT_FALSE(IsVisible(ads.BannerID));
    EXPECT_FALSE(ads.isSBannerDisplayed);

    exitPanel.SetActive(false);
    EXPECT_TRUE(IsVisible(ads.BannerID));
    EXPECT_TRUE(ads.isSBannerDisplayed);
}

TEST_F(BannerTogglesTest, AnMrecPanelWithoutAnAdWrapperWarnsAndDoesNothing) {
    GameObject& exitPanel = MakePanel("ExitGamePannel");
    exitPanel.AddComponent<EnableMEdiumBanner>();

    exitPanel.SetActive(true);
    ExpectWarning("EnableMEdiumBanner.OnEnable");
    exitPanel.SetActive(false);

    // Checked after the panel is hidden again, so it covers both switches: neither may reach the
    // SDK.
    EXPECT_EQ(AdMediationSdk::Get().CountCalls("ShowBanner"), 0);
}

TEST_F(BannerTogglesTest, ShowingAPanelBringsBothBannersUpAndHidingItLeavesThem) {
    AdsManagerWrapper& ads = StartAdsWrapper();
    // The small banner comes up by itself once loaded, so it is hidden first; otherwise its check
    // after activation would pass without the component doing anything.
    ads.HideSmallBannerEvent();
    ASSERT_FALSE(IsVisible(ads.BannerID));
    GameObject& results = MakePanel("ResultsPannel");
    results.AddComponent<ShowBanner>();

    results.SetActive(true);
    EXPECT_TRUE(IsVisible(ads.BannerID));
    // The second banner is made afresh on every call and goes up once it has loaded.
    RunFor(kAdLoadSeconds + 0.1);
    EXPECT_TRUE(IsVisible(ads.SecondBannerID));

    results.SetActive(false);
    EXPECT_TRUE(IsVisible(ads.BannerID));
    EXPECT_TRUE(IsVisible(ads.SecondBannerID));
}

TEST_F(BannerTogglesTest, ShowBannerWithoutAnAdWrapperIsQuietOnEnableAndWarnsWhenPressed) {
    GameObject& results = MakePanel("ResultsPannel");
    ShowBanner& banner = results.AddComponent<ShowBanner>();

    results.SetActive(true);
    // No warning may exist yet, so the one expected below has to come from the press.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);

    banner.Showbanner();
    ExpectWarning("ShowBanner.Showbanner");
}

}  // namespace
