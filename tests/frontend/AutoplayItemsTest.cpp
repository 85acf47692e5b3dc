/*
 * Plays the autoplay segments up to the items on the GamePlay scene, once for each of two saved
 * characters, and checks the outcome on the hero, the target and the log. PlayWith saves the
 * character, loads the scene, checks that the hub is bound to that hero, then subscribes to the
 * ladder events and installs the script. The state before the script counts too: the shoot button
 * has to start hidden and end shown. RunUntil takes an absolute time and PlayWith runs twice in
 * one test, so its deadlines are counted from the current clock.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/ShooterManager.h"
#include "packages/thirdperson/vCheckItemIsEquipped.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vLadderAction.h"
#include "tests/frontend/RoadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class AutoplayItemsTest : public testing_support::RoadFixture {
protected:
    // The gameplay segments as the full run plays them after the start-up road, up to the items.
    static std::vector<AutoplayPlayer::Step> ScriptUpToTheItems() {
        std::vector<AutoplayPlayer::Step> script = AutoplayScripts::GetLocomotionSegment();
        // The braced list holds its own copies of both segments for the length of the loop, so the
        // reference stays valid. Their order is the order of play.
        for (const std::vector<AutoplayPlayer::Step>& segment :
             {AutoplayScripts::GetAreaPowersSegment(), AutoplayScripts::GetItemsSegment()}) {
            script.insert(script.end(), segment.begin(), segment.end());
        }
        return script;
    }

    // Loads the shipped scene with `character` saved and plays the script on it.
    void PlayWith(int character) {
        // Saved before the load, because the scene's hero has to follow it: 0 must give "Hero0"
        // and 1 must give "Hero1".
        PlayerPrefs::SetInt("CharacterCounter", character);
        SceneManager::LoadScene("GamePlay");
        RunUntil(Time::timeAsDouble() + 1.0);
        GameObject* hero = GameObject::FindWithTag("Player");
        GameObject* target = GameObject::Find("ShootingTarget");
        ASSERT_TRUE(hero != nullptr && target != nullptr) << log().Dump();
        EXPECT_EQ(hero->GetName(), "Hero" + std::to_string(character));
        const PlayerSkinsHandler& hub = *PlayerSkinsHandler::Instance.Resolve();
        const Ref<vItemManager> heroItems(hero->GetComponent<vItemManager>());
        EXPECT_EQ(hub.itemManager, heroItems) << "the hub bound the selected hero's item manager";
        ASSERT_TRUE(hub._vCheckItemIsEquipped.IsValid());
        EXPECT_EQ(hub._vCheckItemIsEquipped.Resolve()->itemManager, heroItems);
        ASSERT_FALSE(hub._vCheckItemIsEquipped.Resolve()->showWhileEquipped.empty());
        // The check that the list is not empty has to come first, as it guards this index.
        const GameObject* shootButton = hub._vCheckItemIsEquipped.Resolve()->showWhileEquipped[0].Resolve();
        ASSERT_NE(shootButton, nullptr);
        EXPECT_FALSE(shootButton->IsActiveSelf()) << "no gun, no shoot button";
        int climbs = 0;
        int climbedOut = 0;
        vLadderAction& ladder = *hero->GetComponent<vLadderAction>();
        ladder.OnEnterLadder.Subscribe([&climbs] { ++climbs; });
        ladder.OnExitLadder.Subscribe([&climbedOut] { ++climbedOut; });
        // Held through a Ref because the pick-up is destroyed during the run: the Ref can still be
        // asked whether its object exists, which a raw pointer could not.
        Ref<GameObject> pickUp(GameObject::Find("GunPickUp"));
        AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), ScriptUpToTheItems());

        // Sixty seconds is the limit for the whole script; a step that hangs shows up as an
        // unfinished player below.
        RunUntil(Time::timeAsDouble() + 60.0);

        ASSERT_TRUE(player.IsFinished());
        EXPECT_EQ(climbs, 1);
        EXPECT_EQ(climbedOut, 1);
        EXPECT_NEAR(hero->GetTransform().GetPosition().y, 3.0f, 0.1f) << "standing on the tower";
        EXPECT_TRUE(heroItems->ItemIsEquipped(0)) << "the pistol from the pick-up is in the hand";
        EXPECT_FALSE(pickUp.IsValid()) << "the pick-up is gone once collected";
        EXPECT_TRUE(hero->GetComponent<ShooterManager>()->HasWeapon());
        EXPECT_TRUE(shootButton->IsActiveSelf());
        EXPECT_TRUE(target->GetComponent<vHealthController>()->IsDead()) << "shot down from the tower";
        EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
        EXPECT_EQ(log().Count(LogLevel::Error), 0) << log().Dump();
    }
};

TEST_F(AutoplayItemsTest, EitherHeroClimbsTheLadderEquipsThePistolAndShootsTheTarget) {
    for (int character : {0, 1}) {
        SCOPED_TRACE(character);
        // A failed ASSERT inside PlayWith leaves only PlayWith, so the other character is still
        // played.
        PlayWith(character);
    }
}

}  // namespace
