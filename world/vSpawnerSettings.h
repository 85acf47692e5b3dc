#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "world/vSpawnerWaves.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Terrain;
class Text;
class Transform;
}  // namespace engine
class WaypointArea;
class vGroupAI;

// The wave spawner: fills an area with AI enemies (or item pick-ups) made from templates, either keeping a number
// of them alive or in numbered waves, at hand-placed points, at random spots around it, in zones or on terrain
// sites. Every object it makes carries a vObjectPooling that reports its death back (the live count `spawned`).
// A refill waits for a countdown (minutes and seconds, shown in waves mode) that the per-frame gate starts; the
// player is the gameplay hub's selected body, read afresh each frame. Lives on its own scene object, which
// becomes the parent of what it spawns.
class vSpawnerSettings final : public engine::Behaviour {
public:
    int IDPositionList = 0;  // for the editor only
    bool DeactivateGeneratorKillingBoss = false;
    vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
    vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
    vPositionType SpawnPosition = vPositionType::Manual;
    vSpawnerType TypeSpawn = vSpawnerType::ContinuousSpawner;
    engine::Ref<vGroupAI> AIPrefab;
    float AIDetectPlayerRadius = 80.0f;  // meters
    bool DisableAIOnRadiusDetection = true;
    bool GenerateAIOnRadiusAreaSpawner = false;
    int MaxSpawn = 1;
    bool KeepMaxSpawn = false;
    bool RandomMaxSpawner = false;
    int minutes = 1;
    int seconds = 0;
    bool TimeToFirtSpawn = false;  // spelling fixed by design
    int SecondsFistSpawn = 100;    // frames, spelling fixed by design
    int WavesSpawnerAmount = 0;
    std::vector<vWave> Waves;
    engine::Ref<engine::Text> TextTime;
    engine::Ref<engine::Text> TextWave;
    std::vector<engine::Ref<engine::Transform>> TransfornManualPositionSpawn;  // spelling fixed by design
    float AutomaticPositionSpawnRadius = 50.0f;                                // meters
    std::vector<vSpanerZone> ZoneToSpawn;
    engine::Ref<::WaypointArea> WaypointArea;
    std::vector<vFsmAI> PoolingSpawnedList;
    int spawned = 0;
    int m = 0;
    int s = 0;
    bool PlayerInArea = false;
    int ControlWave = 0;
    engine::UIEvent<> onSpawn;
    engine::UIEvent<> onWaveStart;
    engine::UIEvent<> onWaveEnd;
    engine::UIEvent<> onPlayerEnterRadiusAreaSpawner;
    engine::UIEvent<> onPlayerExitRadiusAreaSpawner;
    float SecondsToRespawn = 10.0f;  // frames
    int indexOfDestination = 0;
    float respawnTime = 0.0f;          // frames
    float DistplayertoRespanw = 0.0f;  // meters, spelling fixed by design
    bool ObjectDestroyed = false;
    int ControlUpdate = 1;
    bool InitGame = false;
    bool Eject1 = true;
    float PlayerDist = 0.0f;
    engine::Vector3 startingPosition;
    int objectsToCreate = 0;
    engine::Vector3 objectPosition;
    float objectPositionTerrain = 0.0f;
    engine::Vector3 treeSite;
    engine::Ref<engine::Terrain> TerrainData;
    std::vector<engine::Vector3> possibleTreeSites;
    vPlacingSetting placing = vPlacingSetting::UseMinimumThresholdOnly;
    float AttitudeToStartPlacing = 0.0f;  // spelling fixed by design
    float AttitudeToStopPlacing = 0.0f;
    bool EnableLootsystem = false;
    std::vector<vLootType> table;
    engine::Ref<engine::GameObject> collectionObject;
    engine::UIEvent<> onCreate;
    vFsmAI _ai;
    vLootType _item;
    engine::Ref<engine::GameObject> _AIInst;
    std::string TagPlayer = "Player";
    bool DestroyGameObject = false;
    bool BossGenerate = false;
    int aiNoDrop = 0;

    void startTimer();
    void UpdateTimer();
    void WriteTimer(int minutesLeft, int secondsLeft);
    void spawnObjects();
    void GetPooledObject();
    void CreatePool();
    void RemoveDeadPooling();
    void incrementObjectsDestroyed();
    void NewPosition();

    vFsmAI PickLootDropFSMAIPrefabs();
    vFsmAI PickLootDropFSMAIPrefabsWave();
    vFsmAI PickLootDropFSMPooling();
    vLootType PickLootDropTable();
    [[nodiscard]] int GetMaxIndexPrefabs() const;
    [[nodiscard]] int GetMaxIndexWave() const;
    [[nodiscard]] int GetMaxIndexPooling() const;
    [[nodiscard]] int GetMaxIndexTable() const;
    void PickNoFSMAIPrefabs();
    void PickNoFSMAIPrefabsPooling();
    void PickNoFSMAIPrefabsWave();

    // The wave at ControlWave, or nullptr past the list. Valid until Waves changes.
    [[nodiscard]] const vWave* FindCurrentWave() const;

    static void Describe(engine::TypeTable<vSpawnerSettings>& table);

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsAutomaticOrManual() const;
    void StartManualAndAutomatic();
    void StartZones();
    void StartTerrain();
    void RaiseSeconds(int atLeast);
    void TestPresence();
    void ApplyRefillRule();
    void ApplyContinuousRefillRule();
    void RunGate();
    void RunFirstSpawnBranch(bool insideGate);
    void RunNormalBranch(bool insideGate);
    [[nodiscard]] bool TickRespawnTime();
    void StartCountdown();
    [[nodiscard]] int CountToCreate() const;
    void SpawnOne();
    void ReusePoolEntry(int index);
    void MakeAI(const vFsmAI& pick);
    void MakeItem();
    void Attach(engine::GameObject& instance, bool boss, int wave);
    void MakeBosses(const vGroupAI& group, int wave);
    void FinishWaveStep();
    [[nodiscard]] engine::GameObject* MakeInstance(const engine::GameObject& original);
    [[nodiscard]] const std::vector<vFsmAI>* FindGroupTemplates() const;
    [[nodiscard]] const std::vector<vFsmAI>* FindWaveTemplates() const;
    [[nodiscard]] int PickPoolIndex();
    void PlaceOnTerrain();
};
