/*
 * Runs the population segment against the pooled spawner and follows one wave from its death to
 * its return as the next wave. The test puts the hero in place, checks that the first wave is
 * already out, and only then adds its listeners, so they count what happens from that point on.
 * While the script plays, it polls the pooled bodies for deaths; afterwards it compares loot,
 * rounds and waves with the state before.
 */
#include "addon/core/qvControlAIMelee.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AutoplayPlayer.h"
#include "frontend/AutoplayScripts.h"
#include "packages/thirdperson/ItemCollection.h"
#include "packages/thirdperson/vItemManager.h"
#include "tests/frontend/RoadFixture.h"
#include "world/vObjectPooling.h"
#include "world/vSpawnerSettings.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

using AutoplayPopulationTest = testing_support::RoadFixture;

// The hero starts where the segment before leaves it; the pooled first wave comes at it, area rage kills it, the
// thugs' loot is collected, the hidden bodies come back as the second wave, and the hero walks away.
TEST_F(AutoplayPopulationTest, TheHeroBlastsAWaveCollectsItsLootAndSeesTheNextWaveComeOutOfThePool) {
    SceneManager::LoadScene("GamePlay");
    RunUntil(Time::timeAsDouble() + 1.0);
    GameObject* hero = GameObject::FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    hero->GetTransform().SetPosition({30.0f, 0.0f, -12.0f});
    GameObject* spawnerObject = GameObject::Find("PopulationSpawner");
    ASSERT_NE(spawnerObject, nullptr);
    vSpawnerSettings* spawner = spawnerObject->GetComponent<vSpawnerSettings>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->PoolingSpawnedList.size(), 3u);
    EXPECT_EQ(spawner->ControlWave, 1);
    int lootBags = 0;
    spawner->onCreate.AddListener([&lootBags] { ++lootBags; });
    // The first wave has already started here, so the single start expected at the end is that of
    // the second wave.
    int waves = 0;
    spawner->onWaveStart.AddListener([&waves] { ++waves; });
    const int roundsBefore = hero->GetComponent<vItemManager>()->GetItemCount(100);
    // The bodies are reused for the second wave, so deaths are gathered during the run instead of
    // being read at the end. A set is used because a body can be seen dead on several polls and
    // must count once.
    std::set<const GameObject*> died;
    AutoplayPlayer& player = AutoplayPlayer::Install(GetEngine(), AutoplayScripts::GetPopulationSegment());

    const double end = Time::timeAsDouble() + 60.0;
    while (!player.IsFinished() && Time::timeAsDouble() < end) {
        RunUntil(Time::timeAsDouble() + 0.1);
        for (const vFsmAI& entry : spawner->PoolingSpawnedList) {
            if (const vObjectPooling* pooled = entry.AIPrefab->GetComponent<vObjectPooling>(); pooled->onDeadAI) {
                died.insert(&pooled->GetGameObject());
            }
        }
    }

    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(died.size(), 3u) << "the whole first wave fell to area rage";
    EXPECT_EQ(lootBags, 3);
    // Other item collections may remain in the scene; only the spawner's cloned bags must be gone.
    for (const ItemCollection* bag : FindObjectsOfType<ItemCollection>()) {
        EXPECT_NE(bag->GetGameObject().GetName(), "PopulationLootBag(Clone)") << "every bag was picked up";
    }
    // Measured as a gain over the count before the run, so rounds the hero already carried do not
    // help. Eighteen from three bags is six a bag.
    EXPECT_GE(hero->GetComponent<vItemManager>()->GetItemCount(100) - roundsBefore, 18);
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(spawner->ControlWave, 2);
    EXPECT_EQ(spawner->PoolingSpawnedList.size(), 3u) << "the second wave is the first one's bodies";
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << log().Dump();
}

}  // namespace
