/*
 * Flies the hero of the shipped GamePlay scene once, from take-off to landing, using nothing but
 * the virtual Fly button. The fixture loads the scene and wraps the button press, and the test
 * reads the flying ability's state between timed runs, so those runs must be long enough for the
 * take-off and the landing to finish. The flock keeps its fish in a static list that outlives a
 * scene, so the list is emptied before the load and again in teardown.
 */
#include "addon/abilities/qvSimpleDemoFish.h"
#include "addon/abilities/qvSimpleDemoFlock.h"
#include "addon/abilities/qvSoftFlyingShooter.h"
#include "addon/abilities/qvSoftFlyingWindFxManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FlyingSceneTest : public testing_support::EngineFixture {
protected:
    GameObject& LoadGamePlayHero() {
        qvSimpleDemoFlock::fishList.clear();
        SceneManager::LoadScene("GamePlay");
        RunFor(2.0);
        PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
        EXPECT_NE(hub, nullptr) << log().Dump();
        return *hub->SelectedPlayer.Resolve();
    }

    void TearDown() override {
        qvSimpleDemoFlock::fishList.clear();
        EngineFixture::TearDown();
    }

    // The hub's fly button presses this virtual button; it is both the toggle and its sub input.
    void PressFly() {
        CrossPlatformInputManager::SetButtonDown("Fly");
        // This tick gives the ability a frame with the button down; the second one lets the
        // release through before a later press.
        Tick();
        CrossPlatformInputManager::SetButtonUp("Fly");
        Tick();
    }
};

TEST_F(FlyingSceneTest, TheShippedHeroTakesOffAndLandsByTheFlyButtonWithItsWindAndTheFlockIsOut) {
    GameObject& hero = LoadGamePlayHero();
    qvSoftFlyingShooter* flying = hero.GetComponent<qvSoftFlyingShooter>();
    ASSERT_NE(flying, nullptr);
    ASSERT_TRUE(flying->IsAvailable());
    EXPECT_NE(hero.GetComponentInChildren<qvSoftFlyingWindFxManager>(), nullptr);
    EXPECT_TRUE(flying->airTrailsObj.IsValid());
    EXPECT_TRUE(flying->boostFx.IsValid());

    const Vector3 spot = GameObject::Find("FlightSpot")->GetTransform().GetPosition();
    // Speed left over from the scene's first seconds would carry the hero off the spot while it
    // settles.
    hero.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
    hero.GetTransform().SetPositionAndRotation(spot, Quaternion::identity);
    RunFor(1.0);

    PressFly();
    EXPECT_EQ(flying->GetFlyingState(), qvSoftFlying::FlyingAnimatorState::JumpToFlyng);
    RunFor(2.0);
    EXPECT_EQ(flying->GetFlyingState(), qvSoftFlying::FlyingAnimatorState::Flying);
    EXPECT_GT(hero.GetTransform().GetPosition().y, 1.0f);
    EXPECT_GT(flying->speedProportion, 0.0f);

    PressFly();
    EXPECT_EQ(flying->GetFlyingState(), qvSoftFlying::FlyingAnimatorState::Landing);
    RunFor(4.0);
    EXPECT_FALSE(flying->isOnAction);

    ASSERT_NE(GameObject::Find("FishFlock"), nullptr);
    // The exact count relies on the list having been emptied before the scene was loaded.
    EXPECT_EQ(qvSimpleDemoFlock::fishList.size(), 8u);
}

}  // namespace
