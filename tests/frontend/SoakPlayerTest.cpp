/*
 * Lets the soak player loose on the GamePlay scene and checks what it leaves behind. One test
 * plays 90 s of game time and looks at the buttons tapped, the charges and the log; the other
 * stops time and waits for the player to start the scene over.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "frontend/SoakPlayer.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class SoakPlayerTest : public testing_support::RoadFixture {};

TEST_F(SoakPlayerTest, PlaysTheGameplaySceneWithChargesToppedUp) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    PlayerSkinsHandler* hub = FindObjectOfType<PlayerSkinsHandler>();
    ASSERT_NE(hub, nullptr);
    // Starts from no charges, so the count checked at the end cannot be left over from the scene's
    // start.
    hub->AtomicRushCounter = 0;
    SoakPlayer& player = SoakPlayer::Install(GetEngine(), 3);

    RunUntil(90.0);

    EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
    EXPECT_GE(player.GetTappedButtons().size(), 12u);
    EXPECT_TRUE(player.GetTappedButtons().count("PlayerCanvas/SprintButton")) << "hold-down controls count too";
    EXPECT_GE(player.GetSeenButtons().size(), player.GetTappedButtons().size());
    // The hub is looked up afresh, because `hub` would dangle if the scene had been loaded again
    // in the meantime.
    EXPECT_GE(FindObjectOfType<PlayerSkinsHandler>()->AtomicRushCounter, SoakPlayer::kTopUpBelow);
    EXPECT_GE(PlayerPrefs::GetInt("AtomicRushCounter"), SoakPlayer::kTopUpBelow);
    EXPECT_FALSE(player.GetMeter().HasGrown());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// A pause left open when the player starts over would freeze the new scene for good.
TEST_F(SoakPlayerTest, StartsTheSceneOverAtTheNormalPace) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(0.5);
    SoakPlayer::Install(GetEngine(), 5);
    RunUntil(1.0);
    Time::SetTimeScale(0.0f);

    // Checked on the frame of the start-over: a random tap soon after may open a pause of its own.
    while (!log().Has(LogLevel::Info, "Soak: starting GamePlay over") &&
           Time::unscaledTime() < SoakPlayer::kStartOverSeconds + 0.5) {
        // Game time stands still at scale 0, so the loop is bounded by unscaled time; half a
        // second past the start-over it gives up and the checks below fail.
        Tick();
    }

    EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
    EXPECT_TRUE(log().Has(LogLevel::Info, "Soak: starting GamePlay over")) << log().Dump();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
