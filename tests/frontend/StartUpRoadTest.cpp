#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdMediationSdk.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

// A timed step lands on the first frame at or after its time (a chain of two may each take a frame more), and a
// scene load on the frame after that.
constexpr double kFrameTolerance = 3.5 * engine::Engine::kDefaultFrameSeconds;

class StartUpRoadTest : public testing_support::RoadFixture {};

void ExpectAt(std::optional<double> actual, double expected, const char* what) {
    ASSERT_TRUE(actual.has_value()) << what << " never happened";
    EXPECT_NEAR(*actual, expected, kFrameTolerance) << what;
}

TEST_F(StartUpRoadTest, SplashMenuLoadingAndGamePlayKeepTheirTimesAndAdsInOrder) {
    SceneManager::LoadScene(0);
    RunUntil(12.0);
    ExpectAt(road.FindAt("scene MainMenu", 0.0), 10.0, "the main menu");
    std::optional<double> mainMenuEvent = road.FindAt("FB_MainMenu", 0.0);
    ASSERT_TRUE(mainMenuEvent.has_value()) << "the menu's analytics event was not sent";
    EXPECT_LT(*mainMenuEvent, 11.0);

    double play = TapButton("PlayButton");
    RunUntil(play + 12.0);
    ExpectAt(road.FindAt("loading panel on", play - kFrame), play, "Play: the loading panel");
    ExpectAt(road.FindAt("MREC on", play - kFrame), play, "Play: the MREC");
    ExpectAt(road.FindAt("MREC off", play), play + 9.0, "Play: the MREC hidden");
    ExpectAt(road.FindAt("interstitial on", play), play + 9.0, "Play: the interstitial");
    ExpectAt(road.FindAt("loading panel off", play), play + 10.5, "Play: the loading panel closes");
    ExpectAt(road.FindAt("male model on", play), play + 11.0, "Play: the character model");

    // The interstitial closes itself 5 s after it came up; the player then makes the final choice.
    RunUntil(play + 15.0);
    ASSERT_FALSE(AdMediationSdk::Get().GetShowingFullScreenAd().has_value());
    double final = TapButton("DoneButton");
    RunUntil(final + 15.0);
    ExpectAt(road.FindAt("loading panel on", final - kFrame), final, "final choice: the loading panel");
    ExpectAt(road.FindAt("MREC on", final - kFrame), final, "final choice: the MREC");
    ExpectAt(road.FindAt("MREC off", final), final + 9.0, "final choice: the MREC hidden");
    ExpectAt(road.FindAt("interstitial on", final), final + 9.0, "final choice: the interstitial");
    ExpectAt(road.FindAt("scene GamePlay", 0.0), final + 14.0, "final choice: GamePlay");

    // Moments of one frame count as together; the splash's cold-start app-open ad and the banners come and go
    // on their own and are not part of the road.
    const char* roadOrder[] = {"scene Splash",  "scene MainMenu",   "FB_MainMenu",      "loading panel on",
                               "MREC on",       "MREC off",         "interstitial on",  "loading panel off",
                               "male model on", "interstitial off", "loading panel on", "MREC on",
                               "MREC off",      "interstitial on",  "scene GamePlay"};
    double previous = -1.0;
    for (const char* what : roadOrder) {
        std::optional<double> at = road.FindAt(what, previous);
        ASSERT_TRUE(at.has_value()) << what << " did not follow at " << previous << " in "
                                    << ::testing::PrintToString(road.GetOrder());
        previous = *at;
    }
}

}  // namespace
