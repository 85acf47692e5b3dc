/*
 * Saves a hero and a skin choice, loads the scene by name, lets time run and then compares the hub
 * singleton with what it resolved: the UI manager, the selected hero and the controller that sits
 * on that same hero object.
 */
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "hero/SuperHero_CharacterController.h"
#include "tests/support/EngineFixture.h"
#include "world/UIManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using GamePlaySceneTest = testing_support::EngineFixture;

// The shipped scene: the hub and the saved hero start, and five seconds of play leave no error line.
TEST_F(GamePlaySceneTest, TheShippedSceneStartsTheHubAndTheSavedHero) {
    // Both keys are written before the scene loads, because its start-up picks the hero from them.
    // The skin key begins with the hero's number, so 1SkinCounter goes with character 1.
    PlayerPrefs::SetInt("CharacterCounter", 1);
    PlayerPrefs::SetInt("1SkinCounter", 2);

    SceneManager::LoadScene("GamePlay");
    RunFor(5.0);

    PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->_UIManager, UIManager::instance);
    GameObject* hero = hub->SelectedPlayer.Resolve();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetName(), "Hero1");
    EXPECT_TRUE(hero->IsActiveInHierarchy());
    EXPECT_EQ(hub->SkinCounter, 2);
    SuperHero_CharacterController* controller = SuperHero_CharacterController::instance.Resolve();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(&controller->GetGameObject(), hero);
    EXPECT_TRUE(controller->RightFootCollider.IsValid());
    EXPECT_TRUE(controller->RightHandCollider.IsValid());
    EXPECT_EQ(PlayerPrefs::GetInt("SetPlayerPref"), 1);
    EXPECT_EQ(hub->AreaRageText->text, "3");
}

}  // namespace
