/*
 * Runs a spawner frame by frame through deaths, reuse, loot drops, a boss kill and separate zones,
 * and checks that its counters and pool lists follow. A test sets its options first, then calls
 * Activate, then runs at least one frame so that a population exists to act on. Killing only
 * changes the enemy; the spawner's count is read after a later frame has noticed the death. That
 * is why a Tick or a RunFor stands between a Kill and the checks on its effects.
 */
#include "addon/core/qvControlAIMelee.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ItemCollection.h"
#include "tests/support/AIRig.h"
#include "tests/world/SpawnerFixture.h"
#include "world/vGroupAI.h"
#include "world/vObjectPooling.h"
#include "world/vObjectPoolingZone.h"
#include "world/vSpawnerSettings.h"
#include "world/vZonePosition.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A spawner beside the player that makes its objects at once (the first spawn after one frame), inside gate.
class vObjectPoolingTest : public SpawnerFixture {
protected:
    // Hands back a reference to a spawner that is not yet activated, so a test can still change
    // options such as DestroyGameObject or table. The player stands at the origin and the single
    // point lies about 2.8 m away.
    vSpawnerSettings& MakeNearSpawner(int maxSpawn, vGenerationSystem system) {
        vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {{2.0f, 0.0f, 2.0f}});
        spawner.GenerateAIOnRadiusAreaSpawner = true;
        spawner.TimeToFirtSpawn = true;
        spawner.SecondsFistSpawn = 1;
        spawner.MaxSpawn = maxSpawn;
        spawner.UsePoolingsystem = system;
        MovePlayer({0.0f, 0.0f, 0.0f});
        return spawner;
    }

    // The container is made inactive because it only serves as the pattern for dropped bags. Its
    // ItemCollection is what lets the loot test find the copies by type.
    GameObject& MakeLootContainer() {
        GameObject& container = GameObject::CreateInactive("LootBag");
        container.AddComponent<ItemCollection>();
        return container;
    }

    // Dereferences the lookup without a check, so the enemy passed in must carry a vObjectPooling.
    static vObjectPooling& PoolingOf(qvControlAIMelee& enemy) {
        return *enemy.GetGameObject().GetComponent<vObjectPooling>();
    }
};

TEST_F(vObjectPoolingTest, ADeathCountsOnceAndTheBodyIsHiddenFiveSecondsLater) {
    vSpawnerSettings& spawner = MakeNearSpawner(2, vGenerationSystem::Object_Pooling);
    Activate(spawner);
    Tick();
    ASSERT_EQ(spawner.spawned, 2);  // the pool is the first population
    qvControlAIMelee& enemy = *LiveEnemies(spawner).front();
    GameObject& body = enemy.GetGameObject();

    Kill(enemy);
    Tick();
    EXPECT_EQ(spawner.spawned, 1);
    EXPECT_TRUE(PoolingOf(enemy).onDeadAI);
    EXPECT_FALSE(enemy.IsEnabled());
    // Health is put at zero once more so that a check looking at health alone would count this
    // death twice. The count must stay at 1 because the body is already marked by onDeadAI.
    enemy.currentHealth = 0.0f;
    Tick();  // still dead: not counted again
    EXPECT_EQ(spawner.spawned, 1);

    // The two runs bracket the five-second delay: about 4.8 s after the death the body still
    // shows, and about 5.1 s after it the body is hidden.
    RunFor(4.8);
    EXPECT_TRUE(body.IsActiveSelf());
    RunFor(0.3);
    EXPECT_FALSE(body.IsActiveSelf());
    EXPECT_TRUE(enemy.IsEnabled());  // switched back on, ready for reuse
    // A hidden body belongs under the spawner's object. GetParent is dereferenced unchecked, so a
    // body without a parent would crash the test instead of failing it.
    EXPECT_EQ(&body.GetTransform().GetParent()->GetGameObject(), &spawner.GetGameObject());
}

TEST_F(vObjectPoolingTest, WithDestroyGameObjectTheBodyIsGoneAndItsPoolEntryDroppedWhenMet) {
    vSpawnerSettings& spawner = MakeNearSpawner(1, vGenerationSystem::Object_Pooling);
    spawner.DestroyGameObject = true;
    spawner.TimeToFirtSpawn = false;  // the refill waits for a countdown (raised to 10 s for a pool)
    spawner.SecondsToRespawn = 0.0f;
    spawner.minutes = 0;
    Activate(spawner);
    Tick();
    // The pool is filled in the first frame even with TimeToFirtSpawn off; only the refill has to
    // wait for the countdown.
    ASSERT_EQ(spawner.PoolingSpawnedList.size(), 1u);
    // Held as a Ref because the object is destroyed later: the handle can still be asked whether
    // it is valid, where a plain C++ reference would dangle.
    Ref<GameObject> body(&LiveEnemies(spawner).front()->GetGameObject());
    Kill(*LiveEnemies(spawner).front());
    RunFor(5.2);
    EXPECT_FALSE(body.IsValid());

    RunFor(11.0);  // the refill countdown ends: the pass meets the destroyed entry
    EXPECT_TRUE(spawner.PoolingSpawnedList.empty());
    // The pass drops the dead entry without making a replacement, so the population stays at zero.
    EXPECT_EQ(spawner.spawned, 0);
}

// Reused while its hide routine still waits, a body is no longer hidden by that routine.
TEST_F(vObjectPoolingTest, ABodyReusedBeforeItIsHiddenStaysAliveAndCounted) {
    vSpawnerSettings& spawner = MakeNearSpawner(1, vGenerationSystem::Object_Pooling);
    Activate(spawner);
    Tick();
    qvControlAIMelee& enemy = *LiveEnemies(spawner).front();
    Kill(enemy);
    Tick();
    ASSERT_TRUE(PoolingOf(enemy).IsHiding());

    // The reuse is forced by hand instead of waiting for a refill, so the target position has to
    // be filled in first. With a pool of one, the body that is still waiting to be hidden is the
    // only candidate.
    spawner.objectPosition = {3.0f, 0.0f, 3.0f};
    spawner.GetPooledObject();
    EXPECT_EQ(spawner.spawned, 1);
    EXPECT_FALSE(PoolingOf(enemy).onDeadAI);
    EXPECT_FLOAT_EQ(enemy.currentHealth, 100.0f);
    EXPECT_TRUE(enemy.IsEnabled());

    // Six seconds outlast the five-second delay, so a hide routine left over from the first death
    // would have struck by now.
    RunFor(6.0);
    EXPECT_TRUE(enemy.GetGameObject().IsActiveSelf());
    EXPECT_EQ(spawner.spawned, 1);
}

TEST_F(vObjectPoolingTest, LootDropsOneContainerWithCountsFromMinUpToMax) {
    struct Case {
        const char* name;
        bool stackable;
        int min;
        int max;
        int dropRate;
    } const cases[] = {
        {"stackable 2 to 5 gives one reference of 2..4", true, 2, 5, 1},
        {"non-stackable gives that many references of 1", false, 2, 5, 2},
        {"equal bounds give the minimum", true, 3, 3, 5},
        {"drop rate 0 never drops", true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Amounts are random, so each case is repeated ten times. Spawners, bodies and bags of
        // earlier rounds stay in the scene, which is why the checks below compare against a
        // snapshot.
        for (int round = 0; round < 10; ++round) {
            vSpawnerSettings& spawner = MakeNearSpawner(1, vGenerationSystem::Object_Pooling);
            spawner.EnableLootsystem = true;
            spawner.collectionObject = Ref<GameObject>(&MakeLootContainer());
            vLootType entry;
            entry.item.id = 7;
            entry.item.stackable = c.stackable;
            entry.min = c.min;
            entry.max = c.max;
            entry.dropRate = c.dropRate;
            spawner.table = {entry};
            int created = 0;
            spawner.onCreate.AddListener([&created] { ++created; });
            Activate(spawner);
            Tick();
            qvControlAIMelee& enemy = *LiveEnemies(spawner).front();
            // Taken after the template and any older bags exist and before the kill, so the
            // difference in size counts only what this death dropped.
            const std::vector<ItemCollection*> before = FindObjectsOfType<ItemCollection>();
            Kill(enemy);
            Tick();
            const Vector3 where = enemy.GetTransform().GetPosition();
            std::vector<ItemCollection*> bags = FindObjectsOfType<ItemCollection>();
            ASSERT_EQ(static_cast<int>(bags.size() - before.size()), c.dropRate > 0 ? 1 : 0);
            EXPECT_EQ(created, c.dropRate > 0 ? 1 : 0);
            // Without a drop there is no new bag, and bags.back() would be an older container or
            // the template.
            if (c.dropRate == 0) {
                continue;
            }
            // Relies on the search listing the newest object last; the distance check that follows
            // would expose a bag from elsewhere.
            const ItemCollection& bag = *bags.back();
            EXPECT_LT(Vector3::Distance(bag.GetTransform().GetPosition(), where), 0.01f);
            int total = 0;
            for (const ItemReference& item : bag.items) {
                EXPECT_EQ(item.id, 7);
                // Binds only non-stackable items, for which the right side is true and the amount
                // must be 1. Stackable amounts are judged through total.
                EXPECT_EQ(item.amount == 1, !c.stackable || item.amount == 1);
                total += item.amount;
            }
            // The non-stackable case has a minimum of 2, so it yields at least two references and
            // can never look like the single stacked one.
            EXPECT_EQ(bag.items.size() == 1, c.stackable);
            EXPECT_GE(total, c.min);
            // The maximum is exclusive unless both bounds are equal: 2 to 5 allows at most 4,
            // while 3 to 3 gives exactly 3.
            EXPECT_LE(total, c.max == c.min ? c.min : c.max - 1);
        }
    }
}

TEST_F(vObjectPoolingTest, ABossKillWithKillAllEndsItsWaveAndStopsTheSpawner) {
    GameObject& bossTemplate = testing_support::AIRig::MakeMeleeEnemyInactive("Boss", {0.0f, 0.0f, 0.0f});
    GameObject& bossGroupObject = GameObject::Create("BossGroup");
    vGroupAI& bossGroup = bossGroupObject.AddComponent<vGroupAI>();
    bossGroup.AIPrefab.emplace_back(enemyTemplate, 100);
    bossGroup.Boss = true;
    bossGroup.AIBoss = vBoss(Ref<GameObject>(&bossTemplate), 1);
    vSpawnerSettings& spawner = MakeNearSpawner(3, vGenerationSystem::Instantiate_All_Objects);
    spawner.TypeSpawn = vSpawnerType::WavesSpawner;
    spawner.WavesSpawnerAmount = 2;
    spawner.DeactivateGeneratorKillingBoss = true;
    spawner.Waves.emplace_back(0, "Boss wave", false, 1, Ref<vGroupAI>(&bossGroup));
    spawner.Waves.back().KillAllAiByKillingTheBoss = true;
    // A second wave is configured so that there is something left to start; the test passes only
    // if it never does.
    spawner.Waves.emplace_back(1, "Never", false, 1, group);
    Activate(spawner);
    RunFrames(3);  // the watcher sees the player, then the first spawn
    ASSERT_EQ(spawner.spawned, 3);
    qvControlAIMelee* boss = nullptr;
    // The boss is recognised by the flag on its vObjectPooling, since the search returns melee
    // enemies of every kind. Objects without that component are skipped.
    for (qvControlAIMelee* ai : FindObjectsOfType<qvControlAIMelee>()) {
        if (const vObjectPooling* pooled = ai->GetGameObject().GetComponent<vObjectPooling>(); pooled && pooled->Boss) {
            boss = ai;
        }
    }
    ASSERT_NE(boss, nullptr);
    Kill(*boss);
    Tick();  // the boss dies, the others lose their health
    Tick();  // and die through their own check
    EXPECT_EQ(spawner.spawned, 0);
    EXPECT_EQ(spawner.MaxSpawn, 0);
    // Longer than the default countdown of about 64 s, so a second wave would have appeared within
    // this run.
    RunFor(80.0);
    EXPECT_EQ(spawner.ControlWave, 1);  // never spawns again
    EXPECT_EQ(spawner.spawned, 0);
}

TEST_F(vObjectPoolingTest, ZonesCountRefillAndStopOnTheirOwn) {
    vSpawnerSettings& spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {});
    spawner.SpawnPosition = vPositionType::MultipleZones;
    spawner.UsePoolingsystem = vGenerationSystem::Object_Pooling;
    spawner.MaxSpawn = 2;
    spawner.KeepMaxSpawn = true;  // zones ignore it: they refill only when empty
    GameObject& east = GameObject::Create("EastZone");
    east.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    GameObject& west = GameObject::Create("WestZone");
    west.GetTransform().SetPosition({-30.0f, 0.0f, 0.0f});
    // East switches on its own maximum of 4. West leaves that switch off, so its 1 is ignored and
    // the spawner's MaxSpawn of 2 applies.
    spawner.ZoneToSpawn.emplace_back("East", Ref<Transform>(&east.GetTransform()), 5.0f, true, 4, group, false);
    spawner.ZoneToSpawn.emplace_back("West", Ref<Transform>(&west.GetTransform()), 5.0f, false, 1, group, false);
    Activate(spawner);
    Tick();
    // The zone objects were created bare; activating the spawner is what gives them a
    // vZonePosition, so this lookup must follow the first frame.
    vZonePosition& eastZone = *east.GetComponent<vZonePosition>();
    vZonePosition& westZone = *west.GetComponent<vZonePosition>();
    EXPECT_EQ(eastZone.spawned, 4);  // its own maximum
    EXPECT_EQ(westZone.spawned, 2);  // the spawner's
    for (const vFsmAI& entry : eastZone.PoolingSpawnedListZone) {
        const Vector3 p = entry.AIPrefab->GetTransform().GetPosition();
        // The offset is bounded on each axis separately, with 0.01 m to spare for rounding. Around
        // East, x may run from 25 to 35.
        EXPECT_LE(std::abs(p.x - 30.0f), 5.01f);
        EXPECT_LE(std::abs(p.z), 5.01f);
        EXPECT_NE(entry.AIPrefab->GetComponent<vObjectPoolingZone>(), nullptr);
    }

    GameObject& first = *westZone.PoolingSpawnedListZone[0].AIPrefab;
    Kill(*first.GetComponent<qvControlAIMelee>());
    Tick();
    EXPECT_EQ(westZone.spawned, 1);
    EXPECT_EQ(westZone.ControlUpdate, 1);  // one of two gone: no refill yet
    // The death in West must not touch East's count: each zone keeps its own.
    EXPECT_EQ(eastZone.spawned, 4);
}

}  // namespace
