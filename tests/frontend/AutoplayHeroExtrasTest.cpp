/*
 * Covers autoplay steps for the hero's extra abilities. One test times a single held key against
 * the clock, and the other plays the whole extras segment and reads its results from the log and
 * from object positions. Both start from the same helper, which leaves the scene at one second, so
 * times in the tests are counted from there.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "hero/PlayerWallRun.h"
#include "hero/TornadoAbility.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AutoplayHeroExtrasTest : public testing_support::RoadFixture {
protected:
    GameObject& LoadGamePlay() {
        SceneManager::LoadScene("GamePlay");
        // Gives the scene a second to run before the hero is looked up by tag.
        RunUntil(1.0);
        GameObject* hero = GameObject::FindWithTag("Player");
        EXPECT_NE(hero, nullptr) << log().Dump();
        return *hero;
    }
};

TEST_F(AutoplayHeroExtrasTest, AKeyHoldPressesTheKeyForItsSecondsThenLetsGo) {
    LoadGamePlay();
    AutoplayPlayer& player = AutoplayPlayer::Install(
        GetEngine(), {AutoplayPlayer::HoldKey("GamePlay", KeyCode::RightArrow, 1.0f, 0.5f)});

    RunUntil(1.4);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow)) << "it waits its delay first";
    RunUntil(1.6);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    RunUntil(2.45);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    RunUntil(2.7);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(player.IsFinished());
    // A held key is recorded among the taps once, under "Key " and its name.
    EXPECT_EQ(player.GetTaps(), std::vector<std::string>{"Key RightArrow"});
}

// The segment's own road: a rope swing at the tower, a run on the long wall, the keyboard climber along the
// tower's foot and a walk to the tornado, all without a warning.
TEST_F(AutoplayHeroExtrasTest, TheHeroExtrasSegmentSwingsRunsOnAWallMovesTheClimberAndReachesTheTornado) {
    GameObject& hero = LoadGamePlay();
    const PlayerWallRun* climber = FindObjectOfType<PlayerWallRun>();
    ASSERT_NE(climber, nullptr);
    // Copied before the script is installed, as the climber's progress is measured from here.
    const Vector3 climberStart = climber->GetTransform().GetPosition();
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetHeroExtrasSegment());

    // Runs the full minute even if the script finishes sooner, so late warnings are counted too.
    RunUntil(60.0);

    EXPECT_TRUE(player.IsFinished());
    // The log is the evidence for the swing and the wall run, so these texts must match the logged
    // messages.
    EXPECT_EQ(log().Count(LogLevel::Info, "YOloe Swing DOne"), 1);
    EXPECT_GE(log().Count(LogLevel::Info, "Detect Building"), 1);
    EXPECT_GT(climber->GetTransform().GetPosition().x - climberStart.x, 2.0f) << "right arrow runs along the wall";
    const TornadoAbility* tornado = FindObjectOfType<TornadoAbility>();
    ASSERT_NE(tornado, nullptr);
    Vector3 toTornado = tornado->GetTransform().GetPosition() - hero.GetTransform().GetPosition();
    // Flattened, so that a difference in height does not add to the distance.
    toTornado.y = 0.0f;
    EXPECT_LT(toTornado.magnitude(), 9.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
