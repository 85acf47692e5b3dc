/*
 * Plays the scripted abilities segment in the real GamePlay scene and judges it by what the hero's
 * ability components report. Listeners count the actions while the loop advances time and samples
 * the hero's height, until the script finishes or the time limit is reached.
 */
#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvLandingRoll.h"
#include "addon/abilities/qvMultiJump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class AutoplayAbilitiesTest : public testing_support::RoadFixture {};

// The segment's own road: the hook onto the tower's roof, a roll off its far edge, the rope to the building, three jumps.
TEST_F(AutoplayAbilitiesTest, TheAbilitiesSegmentHooksRollsAndRopes) {
    SceneManager::LoadScene("GamePlay");
    // The times are absolute, so the loop below picks up from this second.
    RunUntil(1.0);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr) << log().Dump();
    int hooked = 0;
    int rolled = 0;
    int roped = 0;
    int jumps = 0;
    float highest = 0.0f;
    // The listeners go on before the script is installed, so no action can slip by uncounted. They
    // hold references to the local counters above.
    hero->GetComponent<qvGrapplingHook>()->OnFinishAction.AddListener([&] { ++hooked; });
    hero->GetComponent<qvLandingRoll>()->OnStartAction.AddListener([&] { ++rolled; });
    hero->GetComponent<qvGrapplingRope>()->OnFinishAction.AddListener([&] { ++roped; });
    hero->GetComponent<qvMultiJump>()->OnMultiJump.AddListener([&](int) { ++jumps; });
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetAbilitiesSegment());

    // Tenth-of-a-second steps let the height be sampled often enough to catch the stay on the
    // roof. The 70 second limit ends a stuck script, which then fails the check below.
    for (double t = 1.0; t < 70.0 && !player.IsFinished(); t += 0.1) {
        RunUntil(t);
        highest = std::max(highest, hero->GetTransform().GetPosition().y);
    }

    EXPECT_TRUE(player.IsFinished());
    EXPECT_EQ(hooked, 1);
    EXPECT_GT(highest, 7.5f) << "the hook carried the hero up to the roof";
    EXPECT_GE(rolled, 1) << "the drop off the roof ends in a roll";
    EXPECT_EQ(roped, 1);
    EXPECT_EQ(jumps, 3) << "one from the ground, two in the air";
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
