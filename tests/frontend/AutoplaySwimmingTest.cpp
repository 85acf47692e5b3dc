/*
 * Plays the swimming segment at the harbour and checks that each stage happened: the jump, the
 * dive, the surfacing, the way out and the wall run. Stages with an event are counted by listeners
 * added before the script is installed. The swim mode has no such counter here, so a loop samples
 * it every 0.1 seconds. Most counts are lower bounds, because the route may cross the surface more
 * often than the stages require.
 */
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvWallRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using Mode = qvSwimming::SwimModeAnimatorState;

namespace {

class AutoplaySwimmingTest : public testing_support::RoadFixture {};

// The harbour: into the water from the quay, across, down to the bottom and up again, out onto the beach, and a
// run along the wall north of the basin.
TEST_F(AutoplaySwimmingTest, TheHeroDivesInSwimsDivesSurfacesClimbsOutAndRunsAlongTheWall) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(1.0);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    qvSwimming* swim = hero->GetComponent<qvSwimming>();
    qvWallRun* wallRun = hero->GetComponent<qvWallRun>();
    ASSERT_NE(swim, nullptr);
    ASSERT_NE(wallRun, nullptr);
    int entered = 0;
    int under = 0;
    int surfaced = 0;
    int left = 0;
    int wallRuns = 0;
    bool divingJump = false;
    // Starts far above the 0.5 limit checked below, so a run that never goes under water fails.
    float deepest = 10.0f;
    swim->OnEnterWater.AddListener([&] { ++entered; });
    swim->OnUnderWater.AddListener([&] { ++under; });
    swim->OnAboveWater.AddListener([&] { ++surfaced; });
    swim->OnExitWater.AddListener([&] { ++left; });
    wallRun->OnStartAction.AddListener([&] { ++wallRuns; });
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetSwimmingSegment());

    for (double t = 1.0; t < 120.0 && !player.IsFinished(); t += 0.1) {
        RunUntil(t);
        // The mode is left again soon after the jump, so one sighting is kept for the rest of the
        // run.
        divingJump = divingJump || swim->GetSwimMode() == Mode::DivingJump;
        // Height is taken only under water, so low ground elsewhere on the route cannot pass for
        // the bottom.
        if (swim->GetSwimMode() == Mode::UnderWater) {
            deepest = std::min(deepest, hero->GetTransform().GetPosition().y);
        }
    }

    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(divingJump) << "off the quay head first";
    EXPECT_GE(entered, 1);
    EXPECT_GE(under, 1);
    EXPECT_LT(deepest, 0.5f) << "down to the bottom of the basin";
    EXPECT_GE(surfaced, 2) << "at the dive's end and after the dive to the bottom";
    EXPECT_GE(left, 1) << "out of the water over the beach";
    EXPECT_FALSE(swim->isOnAction);
    EXPECT_GE(wallRuns, 1);
    EXPECT_FALSE(wallRun->isOnAction) << "the hero ends on foot";
    EXPECT_LT(hero->GetTransform().GetPosition().x, -110.0f) << "at the harbour's east edge";
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
