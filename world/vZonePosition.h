#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "world/vSpawnerWaves.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class vGroupAI;
class vSpawnerSettings;

// One spawn zone of a MultipleZones wave spawner: its own continuous cycle (live count, pool, countdown, bosses)
// around its transform, within its radius; loot, waypoint area, the destroy switch and the events stay the
// spawner's. Added by the spawner to the zone's object at the spawner's start, with the settings copied in.
// A zone refills only when all its non-boss objects are gone.
class vZonePosition final : public engine::Behaviour {
public:
    bool DeactivateGeneratorKillingBoss = false;
    engine::Ref<vSpawnerSettings> AISpawner;
    engine::Ref<vGroupAI> AIPrefab;
    vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
    vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
    bool PlayerInArea = false;
    float PlayerDist = 0.0f;
    float AIDetectPlayerRadius = 50.0f;
    bool DisableAIOnRadiusDetection = true;
    bool GenerateAIOnRadiusAreaSpawner = false;
    int MaxSpawn = 1;
    float AutomaticPositionSpawnRadius = 50.0f;
    bool RandomMaxSpawner = false;
    int minutes = 1;
    int seconds = 0;
    bool TimeToFirtSpawn = false;  // spelling fixed by design
    int SecondsFistSpawn = 100;
    std::vector<vFsmAI> PoolingSpawnedListZone;
    int spawned = 0;
    int m = 0;
    int s = 0;
    float DistplayertoRespanw = 0.0f;  // spelling fixed by design
    bool ObjectDestroyed = false;
    float SecondsToRespawn = 10.0f;  // frames; the zone's own
    float respawnTime = 0.0f;
    int ControlUpdate = 1;
    bool InitGame = false;
    engine::Vector3 startingPosition;
    int objectsToCreate = 0;
    engine::Vector3 objectPosition;
    engine::Ref<engine::Transform> Pool;
    vFsmAI _ai;
    vLootType _item;
    engine::Ref<engine::GameObject> _AIInst;
    bool BossGenerate = false;
    std::string TagPlayer = "Player";
    int aiNoDrop = 0;

    // The spawner's settings and the zone entry's, as the spawner adds the zone.
    void CopySettings(const vSpawnerSettings& spawner, const vSpanerZone& entry);
    void InitZone();
    void startTimer();
    void UpdateTimerZone();
    void spawnObjects();
    void GetPooledObject();
    void CreatePool();
    void RemoveDeadPooling();
    void incrementObjectsDestroyed();
    void NewPosition();

    vFsmAI PickLootDropFSMAIPrefabs();
    vFsmAI PickLootDropFSMPooling();
    vLootType PickLootDropTable();
    [[nodiscard]] int GetMaxIndexPrefabs() const;
    [[nodiscard]] int GetMaxIndexPooling() const;
    [[nodiscard]] int GetMaxIndexTable() const;
    void PickNoFSMAIPrefabs();
    void PickNoFSMAIPrefabsPooling();

    static void Describe(engine::TypeTable<vZonePosition>& table);

protected:
    void Update() override;

private:
    void TestPresence(engine::Vector3 playerPosition);
    void HideFarObjects(engine::Vector3 playerPosition);
    void RunGate();
    [[nodiscard]] bool TickRespawnTime();
    void StartCountdown();
    [[nodiscard]] int CountToCreate(int limit) const;
    void SpawnOne();
    void ReusePoolEntry(int index);
    [[nodiscard]] engine::GameObject* MakeTemplate(bool forPool);
    void Attach(engine::GameObject& instance, bool boss);
    void MakeBosses();
    [[nodiscard]] const std::vector<vLootType>* FindTable() const;
};
