/*
 * Tests lock-on targeting in the shipped GamePlay scene, where the target registry, the heroes,
 * the enemies and the touch button have to be wired to one another. The first test reads that
 * wiring without fighting; the second plays a fight, from the first lock to the death of the last
 * enemy. Both load the scene through the fixture and take the hero from the skins hub, while the
 * registry is reached through its own static instance. Input goes through the virtual LockOn
 * button, and the log must hold no warning at the end.
 */
#include "addon/abilities/qvIndicator.h"
#include "addon/abilities/qvLockOnShooter.h"
#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "addon/core/qvControlAIMelee.h"
#include "addon/core/qvControlAIShooter.h"
#include "addon/core/qvEquipAreaControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "packages/thirdperson/AIStateMachineController.h"
#include "packages/thirdperson/CombatAI.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/WaypointArea.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The shipped gameplay scene with the hero put just south of the thugs' camp, facing it.
class TargetsSceneTest : public testing_support::EngineFixture {
protected:
    PlayerSkinsHandler& LoadGamePlay() {
        SceneManager::LoadScene("GamePlay");
        // The scene's objects need time to start before the hub, the registry and the enemies can
        // be read.
        RunFor(2.0);
        PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
        EXPECT_NE(hub, nullptr) << log().Dump();
        return *hub;
    }

    static GameObject& Hero(const PlayerSkinsHandler& hub) { return *hub.SelectedPlayer.Resolve(); }

    void PutHeroBeforeTheCamp(GameObject& hero, float distance) {
        const Vector3 camp = GameObject::Find("ThugCamp")->GetTransform().GetPosition();
        // The hero goes to the camp's negative z side, so the identity rotation, which looks along
        // positive z, faces the camp. A distance of 10 puts it at the camp's z minus 10.
        const Vector3 spot = camp + Vector3(0.0f, 0.0f, -distance);
        hero.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
        hero.GetTransform().SetPositionAndRotation(spot, Quaternion::identity);
        // Gives the registry time to list its targets again from the new place.
        RunFor(1.0);
    }

    void PressLockOn() {
        CrossPlatformInputManager::SetButtonDown("LockOn");
        Tick();
        CrossPlatformInputManager::SetButtonUp("LockOn");
        Tick();
    }

    // Names the root object of the current target, so that two picks can be compared by enemy;
    // with no target it gives "none" instead of following a null pointer.
    static std::string CurrentName(const qvTargetManager& registry) {
        const qvTarget* current = registry.currentTarget.Resolve();
        return current != nullptr ? current->trRoot->GetGameObject().GetName() : "none";
    }
};

TEST_F(TargetsSceneTest, EachHeroLocksOnThroughTheSceneRegistryAndTheThugsPatrolTheirRoutes) {
    PlayerSkinsHandler& hub = LoadGamePlay();
    qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->indicatorContainer->GetGameObject().GetName(), "TargetIndicators");
    EXPECT_FLOAT_EQ(registry->maxDistance, 50.0f);
    EXPECT_FLOAT_EQ(registry->angleThreshold, 5.0f);
    EXPECT_EQ(registry->EnemyCount(), 3);
    EXPECT_EQ(registry->NonEnemyCount(), 1);

    // The loop covers all the hub's characters, not just the selected one, because a player may
    // switch to another hero and lock-on must work there too.
    for (const PlayerSkinsHandler::PlayerHandler& character : hub._PlayerHandler) {
        const qvLockOnShooter* lockOn = character.Players->GetComponent<qvLockOnShooter>();
        ASSERT_NE(lockOn, nullptr) << character.Players->GetName();
        const qvEquipAreaControl* areaControl = character.Players->GetComponentInChildren<qvEquipAreaControl>(true);
        ASSERT_NE(areaControl, nullptr);
        EXPECT_TRUE(areaControl->area);
        EXPECT_EQ(lockOn->findTargetRate, 2);
        EXPECT_EQ(lockOn->lockOnInput.mobile, "LockOn");
    }
    const qvLockOnShooter& selected = *Hero(hub).GetComponent<qvLockOnShooter>();
    EXPECT_TRUE(selected.IsAvailable());
    // Of all the heroes, the registry must follow the selected one, or distances and angles would
    // be measured from the wrong body.
    EXPECT_EQ(registry->playerTransform, Ref<Transform>(&Hero(hub).GetTransform()));
    EXPECT_TRUE(registry->UseIndicator);

    const GameObject* button = GameObject::Find("PlayerCanvas/LockOnButton");
    ASSERT_NE(button, nullptr);
    // The button's screen rectangle is read next, so the layout has to be current or the ray could
    // be cast at a stale place.
    Canvas::ForceUpdateCanvases();
    const std::optional<RaycastResult> top =
        EventSystem::Get().RaycastTop(button->GetComponent<RectTransform>()->GetScreenRect().center());
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->gameObject.Resolve(), button) << "nothing covers the lock-on button";

    for (const char* name : {"Thug1", "Thug2", "Gunman"}) {
        SCOPED_TRACE(name);
        const GameObject* thug = GameObject::Find(name);
        ASSERT_NE(thug, nullptr);
        const CombatAI* ai = thug->GetComponent<CombatAI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_TRUE(ai->waypointArea);
        EXPECT_EQ(thug->GetComponent<AIStateMachineController>()->GetState(),
                  AIStateMachineController::AIState::Patrol);
        EXPECT_NE(thug->GetComponentInChildren<qvTarget>(), nullptr);
    }
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

// Locking on, cycling to another enemy, the thugs closing in and hitting and the gunman shooting, and area rage finishing them: their
// targets and indicators go, and the registry is left with the friend in the camp.
TEST_F(TargetsSceneTest, TheHeroLocksOnCyclesAndFightsTheThugs) {
    PlayerSkinsHandler& hub = LoadGamePlay();
    GameObject& hero = Hero(hub);
    qvTargetManager& registry = *qvTargetManager::Instance().Resolve();
    PutHeroBeforeTheCamp(hero, 10.0f);
    // Cycling needs at least two enemies in the list, so the test stops here if the hero's place
    // does not bring all three in.
    ASSERT_EQ(registry.targetList.size(), 3u) << "the thugs and the gunman ahead and in range";
    // A candidate is picked before any press. Its name is kept because the first press must lock
    // this very enemy and the second must move to a different one.
    const std::string picked = CurrentName(registry);

    PressLockOn();
    ASSERT_TRUE(registry.currentTarget);
    EXPECT_TRUE(registry.currentTarget->isLocked);
    EXPECT_EQ(CurrentName(registry), picked);
    // This refers to the first locked enemy's indicator, which goes when that enemy dies, so it
    // must not be read after the kill below.
    const qvIndicator& indicator = *registry.currentTarget->indicator.Resolve();
    EXPECT_TRUE(indicator.onSelectedRect->GetGameObject().IsActiveSelf());

    PressLockOn();
    EXPECT_NE(CurrentName(registry), picked) << "cycled to another enemy";
    // A second press while locked moves the lock on; it does not release it.
    EXPECT_TRUE(registry.currentTarget->isLocked);

    const vHealthController& heroHealth = *hero.GetComponent<vHealthController>();
    // The enemies have to notice the hero, close in and land a hit within this time; the check
    // asks for some damage, not for an amount.
    RunFor(6.0);
    EXPECT_LT(heroHealth.GetCurrentHealth(), static_cast<float>(heroHealth.GetMaxHealth())) << "the thugs hit back";

    // Go by the effect, not the name: here this call has to kill all three enemies within the next
    // three seconds.
    hub.ApplyForForceToNearbyVehiclesButton();
    RunFor(3.0);
    for (const char* name : {"Thug1", "Thug2", "Gunman"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(GameObject::Find(name)->GetComponent<CombatAI>()->isDead);
    }
    EXPECT_EQ(registry.EnemyCount(), 0);
    // A dead enemy must not stay as the current target, even though it was locked when it died.
    EXPECT_FALSE(registry.currentTarget);
    EXPECT_EQ(registry.NonEnemyCount(), 1);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
