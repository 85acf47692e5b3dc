/*
 * Keeps up a population of AI characters or items. Each frame a refill rule raises ObjectDestroyed
 * when more are wanted, RunGate checks the player's presence and the delays, and a countdown of
 * one-second ticks ends in spawnObjects. GetPooledObject then draws a position per object and
 * either revives a pool entry or makes a new instance carrying a vObjectPooling part.
 * ControlUpdate guards the cycle: 1 lets the gate start a countdown, 2 keeps it from starting
 * another until a spawn pass puts back 1. With MultipleZones, Start hands the settings to zone
 * components and Update does nothing.
 */
#include "world/vSpawnerSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Terrain.h"
#include "engine/ui/Text.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/AIMotor.h"
#include "packages/thirdperson/WaypointArea.h"
#include "world/vGroupAI.h"
#include "world/vManualPosition.h"
#include "world/vObjectPooling.h"
#include "world/vSpawnPicks.h"
#include "world/vZonePosition.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kManualSpread = 3.0f;  // meters towards +x and +z a manual spawn may land
constexpr float kSpawnLift = 0.2f;     // meters above the point
constexpr float kTimerTick = 1.0f;     // seconds between countdown ticks
constexpr int kLeastCountdownSeconds = 5;
constexpr int kLeastInstantiateSeconds = 5;  // start-time floor without a pool (when at most 4)
constexpr int kLeastPoolingSeconds = 10;     // start-time floor with a pool (when at most 9)
constexpr float kNavMeshSearchDistance = 1000.0f;

// A reference that no longer resolves counts as dead, while an object without an AIMotor counts as
// alive because it has no death flag to read.
bool IsDeadEntry(const vFsmAI& entry) {
    const GameObject* object = entry.AIPrefab.Resolve();
    if (object == nullptr) {
        return true;
    }
    const AIMotor* motor = object->GetComponent<AIMotor>();
    return motor != nullptr && motor->isDead;
}

}  // namespace

void vSpawnerSettings::Start() {
    // Automatic placement uses this as the centre of its square, so the area stays where the
    // spawner stood at start. Manual placement overwrites it with each chosen point.
    startingPosition = GetTransform().GetPosition();
    switch (SpawnPosition) {
        case vPositionType::Manual:
        case vPositionType::Automatic: StartManualAndAutomatic(); break;
        case vPositionType::MultipleZones: StartZones(); break;
        case vPositionType::TerrainBiome: StartTerrain(); break;
    }
}

// Lifts a delay that is below the floor and has no minutes: with atLeast 5, 0:04 becomes 0:05,
// while 0:05 and 1:00 stay as they are.
void vSpawnerSettings::RaiseSeconds(int atLeast) {
    if (minutes <= 0 && seconds <= atLeast - 1) {
        seconds = atLeast;
    }
}

void vSpawnerSettings::StartManualAndAutomatic() {
    if (UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
        RaiseSeconds(kLeastInstantiateSeconds);
    }
    if (Text* text = TextWave.Resolve()) {
        text->SetText("");
    }
    if (Text* text = TextTime.Resolve()) {
        text->SetText("");
    }
    if (GenerateAIOnRadiusAreaSpawner) {
        // A little wider than the detection radius, so the gate's distance test does not refuse a
        // player who is just inside the area: a radius of 50 gives a limit of 55.
        DistplayertoRespanw = AIDetectPlayerRadius + 5.0f;
    }
    if (SpawnPosition == vPositionType::Manual) {
        for (const Ref<Transform>& point : TransfornManualPositionSpawn) {
            Transform* transform = point.Resolve();
            if (transform == nullptr) {
                continue;
            }
            // Each resolvable point gets its own watcher. Its spawner and radius are filled in
            // right away because its Update works from them.
            vManualPosition& watcher = transform->GetGameObject().AddComponent<vManualPosition>();
            watcher.AISpawner = Ref<vSpawnerSettings>(this);
            watcher.AIDetectPlayerRadius = AIDetectPlayerRadius;
            watcher.TagPlayer = TagPlayer;
        }
    }
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling) {
        // Comes after the lower floor for the other generation system; just one of the two
        // applies, since the conditions exclude each other.
        RaiseSeconds(kLeastPoolingSeconds);
        CreatePool();
    }
}

void vSpawnerSettings::StartZones() {
    for (const vSpanerZone& entry : ZoneToSpawn) {
        Transform* transform = entry.TransfornZonePositionSpawn.Resolve();
        if (transform == nullptr) {
            continue;
        }
        vZonePosition& zone = transform->GetGameObject().AddComponent<vZonePosition>();
        // The settings are copied before InitZone so that the zone starts from this spawner's
        // values and its own entry. Unset zone transforms are skipped.
        zone.CopySettings(*this, entry);
        zone.InitZone();
    }
}

void vSpawnerSettings::StartTerrain() {
    if (UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
        RaiseSeconds(kLeastInstantiateSeconds);
    }
    // The terrain gate needs both flags, and TestPresence does not run for this placement. Setting
    // them here leaves ObjectDestroyed as the condition that changes during play.
    GenerateAIOnRadiusAreaSpawner = true;
    PlayerInArea = true;
    // Set before CreatePool, which branches on it: terrain placement does not use waves.
    TypeSpawn = vSpawnerType::ContinuousSpawner;
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling) {
        RaiseSeconds(kLeastPoolingSeconds);
        CreatePool();
    }
}

void vSpawnerSettings::Update() {
    switch (SpawnPosition) {
        // Automatic placement measures the player's distance itself; Manual placement gets
        // PlayerInArea from its watchers. From there on, both share the same steps.
        case vPositionType::Automatic: TestPresence(); [[fallthrough]];
        case vPositionType::Manual:
            // The refill rule has to precede the gate, because it raises the request that the gate
            // looks for in the same frame.
            RemoveDeadPooling();
            ApplyRefillRule();
            RunGate();
            break;
        case vPositionType::TerrainBiome:
            RemoveDeadPooling();
            ApplyContinuousRefillRule();
            RunGate();
            break;
        case vPositionType::MultipleZones: break;
    }
}

void vSpawnerSettings::TestPresence() {
    const Transform* player = spawn_picks::FindPlayer();
    if (player == nullptr) {
        // PlayerInArea and PlayerDist keep their last values while no player is found.
        Debug::Log("{}", spawn_picks::kNoPlayerMessage);
        return;
    }
    PlayerDist = Vector3::Distance(player->GetPosition(), GetTransform().GetPosition());
    // Strict on both sides: at exactly the radius the state stays as it is, and each crossing
    // raises one event.
    if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
        PlayerInArea = false;
        onPlayerExitRadiusAreaSpawner.Invoke();
    }
    if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
        PlayerInArea = true;
        onPlayerEnterRadiusAreaSpawner.Invoke();
    }
}

void vSpawnerSettings::ApplyRefillRule() {
    if (TypeSpawn == vSpawnerType::ContinuousSpawner) {
        ApplyContinuousRefillRule();
        return;
    }
    // A wave has to be gone entirely before the next one is requested; KeepMaxSpawn plays no part
    // here.
    if (spawned != 0) {
        return;
    }
    // ControlWave is the number of waves made so far. With WavesSpawnerAmount 3, the values 0, 1
    // and 2 request another wave, and 3 means the last one is out.
    if (ControlWave < WavesSpawnerAmount && MaxSpawn >= 1) {
        ObjectDestroyed = true;
    }
    if (ControlWave == WavesSpawnerAmount && Eject1) {
        // Cleared so that onWaveEnd fires once, not on every frame in which the spawner stands
        // empty after its last wave.
        Eject1 = false;
        onWaveEnd.Invoke();
    }
}

void vSpawnerSettings::ApplyContinuousRefillRule() {
    // With top-up, MaxSpawn 5 and 4 alive already requests a refill; without it the spawner waits
    // for 0. A random batch may be smaller than MaxSpawn by design, so topping up is off there, or
    // such a batch would count as a shortage at once.
    const bool topUp = KeepMaxSpawn && !RandomMaxSpawner;
    if (topUp ? spawned < MaxSpawn : spawned == 0) {
        ObjectDestroyed = true;
    }
}

void vSpawnerSettings::RunGate() {
    // Chooses which side of the radius spawns: with GenerateAIOnRadiusAreaSpawner on, the player
    // must be inside the area; with it off, the player must be outside.
    const bool insideGate = GenerateAIOnRadiusAreaSpawner && SpawnPosition != vPositionType::TerrainBiome;
    const bool open = SpawnPosition == vPositionType::TerrainBiome
                          ? GenerateAIOnRadiusAreaSpawner && PlayerInArea && ObjectDestroyed
                          : (PlayerInArea == insideGate) && ObjectDestroyed;
    if (!open) {
        return;
    }
    if (TimeToFirtSpawn) {
        RunFirstSpawnBranch(insideGate);
    }
    // Tested afresh instead of with an else, because the first branch can clear the flag through
    // startTimer. The normal branch then runs in the same frame, where a positive SecondsToRespawn
    // holds it back.
    if (!TimeToFirtSpawn) {
        RunNormalBranch(insideGate);
    }
}

// Ticks respawnTime (frames); true while it still runs.
bool vSpawnerSettings::TickRespawnTime() {
    // Starting from 3, successive calls return true, true, false; from 0 the answer is false at
    // once.
    if (respawnTime > 0.0f) {
        respawnTime -= 1.0f;
    }
    return respawnTime > 0.0f;
}

void vSpawnerSettings::RunFirstSpawnBranch(bool insideGate) {
    // Drops by one per call and stops at 0, so a value of 3 returns twice and goes on with the
    // third call. The count stands still while the gate is closed, since this branch is then not
    // reached.
    if (insideGate && SecondsFistSpawn > 0 && --SecondsFistSpawn != 0) {
        return;
    }
    if (TickRespawnTime()) {
        return;
    }
    // Outside the radius the two delays run in the opposite order: respawnTime first, then this
    // one.
    if (!insideGate && SecondsFistSpawn > 0 && --SecondsFistSpawn != 0) {
        return;
    }
    // A player at exactly the limit still waits, because the distance has to be smaller.
    if (insideGate && !(PlayerDist < DistplayertoRespanw)) {
        return;
    }
    // Any value other than 1 means that a countdown has been started and no spawn pass has
    // finished since.
    if (ControlUpdate != 1) {
        return;
    }
    StartCountdown();
}

// The first-spawn branch without its extra delay: respawnTime, then the distance for an inside
// gate, then the ControlUpdate guard.
void vSpawnerSettings::RunNormalBranch(bool insideGate) {
    if (TickRespawnTime()) {
        return;
    }
    if (insideGate && !(PlayerDist < DistplayertoRespanw)) {
        return;
    }
    if (ControlUpdate != 1) {
        return;
    }
    StartCountdown();
}

void vSpawnerSettings::StartCountdown() {
    // Must come before startTimer, which may spawn at once and have GetPooledObject put back 1. In
    // the other order that 1 would be overwritten and the gate would stay blocked.
    ControlUpdate = 2;
    startTimer();
}

void vSpawnerSettings::startTimer() {
    // A tick still pending from the last countdown (the one that spawned re-invokes itself once more) would run
    // a second chain beside the new one and halve the countdown.
    CancelInvoke("UpdateTimer");
    // Lets UpdateTimer count; when false, a tick returns without invoking the next one.
    InitGame = true;
    // The first spawn happens here without any countdown. InitGame is then false again, so the
    // tick invoked below ends at its first check.
    if (TimeToFirtSpawn) {
        TimeToFirtSpawn = false;
        spawnObjects();
        InitGame = false;
    }
    m = minutes;
    // The floor applies to the seconds part whatever the minutes are: 0:03 starts at 0:05 and 2:03
    // at 2:05. The configured fields are not changed, since m and s are the running copies.
    s = seconds > kLeastCountdownSeconds ? seconds : kLeastCountdownSeconds;
    if (TypeSpawn == vSpawnerType::WavesSpawner && IsAutomaticOrManual()) {
        WriteTimer(m, s);
    }
    Invoke("UpdateTimer", kTimerTick);
}

void vSpawnerSettings::UpdateTimer() {
    if (!InitGame) {
        return;
    }
    --s;
    // Zero seconds either borrows a minute or ends the countdown. From 1:05 the fifth tick gives
    // 0:59, and the spawn comes on the 64th tick.
    if (s <= 0) {
        if (m != 0) {
            --m;
            s = 59;
        } else {
            spawnObjects();
            // Ends the chain: the tick invoked below finds InitGame false and stops, unless a new
            // countdown has begun by then.
            InitGame = false;
        }
    }
    if (TypeSpawn == vSpawnerType::WavesSpawner && IsAutomaticOrManual()) {
        WriteTimer(m, s);
    }
    Invoke("UpdateTimer", kTimerTick);
}

void vSpawnerSettings::WriteTimer(int minutesLeft, int secondsLeft) {
    Text* text = TextTime.Resolve();
    if (text == nullptr) {
        return;
    }
    // Pads single digits, so 1 and 5 give 1:05 while 1 and 10 give 1:10.
    text->SetText(std::to_string(minutesLeft) + (secondsLeft <= 9 ? ":0" : ":") + std::to_string(secondsLeft));
}

bool vSpawnerSettings::IsAutomaticOrManual() const {
    return SpawnPosition == vPositionType::Manual || SpawnPosition == vPositionType::Automatic;
}

void vSpawnerSettings::spawnObjects() {
    if (SpawnPosition == vPositionType::MultipleZones) {
        return;
    }
    // The request is cleared before the objects are made, so the refill rule in a later frame
    // judges the new count and can raise it again.
    ObjectDestroyed = false;
    respawnTime = SecondsToRespawn;
    GetPooledObject();
}

// Uses ControlWave as a zero-based index, which holds until FinishWaveStep moves it on. Returns
// nullptr beyond the list; otherwise the pointer refers into Waves and must not outlive a change
// to that vector.
const vWave* vSpawnerSettings::FindCurrentWave() const {
    if (ControlWave < 0 || ControlWave >= static_cast<int>(Waves.size())) {
        return nullptr;
    }
    return &Waves[static_cast<std::size_t>(ControlWave)];
}

int vSpawnerSettings::CountToCreate() const {
    int limit = MaxSpawn;
    if (TypeSpawn == vSpawnerType::WavesSpawner) {
        // A wave with its own limit replaces MaxSpawn in the calculation.
        if (const vWave* wave = FindCurrentWave(); wave != nullptr && wave->UseDifferentMaxSpawn) {
            limit = wave->ZoneMaxSpawn;
        }
    }
    if (RandomMaxSpawner) {
        // The integer range leaves out its upper end, so a limit of 5 draws 1 to 4, and the living
        // are not subtracted. The test for limits of 1 or less avoids an empty range.
        return limit > 1 ? Random::Range(1, limit) : 1;
    }
    // With a limit of 10 and 4 alive this gives 6. It can be negative when a wave's limit is below
    // the living count; the creation loops then make nothing.
    return limit - spawned;
}

void vSpawnerSettings::GetPooledObject() {
    // Compares with MaxSpawn itself, not with a wave's own limit. Returning here also skips the
    // bosses, the wave step, the event and the ControlUpdate reset.
    if (spawned >= MaxSpawn) {
        return;
    }
    objectsToCreate = CountToCreate();
    if (SpawnPosition == vPositionType::MultipleZones) {
        return;
    }
    for (int i = 0; i < objectsToCreate; ++i) {
        // Has to precede SpawnOne, because both reuse and creation read objectPosition. When no
        // new place is found, the previous position is used again.
        NewPosition();
        SpawnOne();
    }
    if (TypeSpawn == vSpawnerType::ContinuousSpawner) {
        const vGroupAI* group = AIPrefab.Resolve();
        // BossGenerate makes this happen once for the spawner's life in continuous mode, however
        // many refills follow.
        if (group != nullptr && !BossGenerate && group->Boss) {
            MakeBosses(*group, 0);
            BossGenerate = true;
        }
    } else {
        // Wave bosses are made and tagged before FinishWaveStep, while ControlWave still names the
        // wave they belong to.
        if (const vWave* wave = FindCurrentWave()) {
            if (const vGroupAI* group = wave->AIPrefab.Resolve(); group != nullptr && group->Boss) {
                MakeBosses(*group, ControlWave);
            }
        }
        FinishWaveStep();
    }
    ControlUpdate = 1;
    onSpawn.Invoke();
}

void vSpawnerSettings::FinishWaveStep() {
    // Incremented before the event and the text, so index 0 is shown as Wave 1 and listeners read
    // the raised number.
    ++ControlWave;
    onWaveStart.Invoke();
    if (Text* text = TextWave.Resolve()) {
        text->SetText("Wave " + std::to_string(ControlWave));
    }
}

// Makes or revives at most one object at objectPosition. AI characters and items each have a
// pooled and a fresh path; in the fresh AI path, waves draw from the current wave's group and
// continuous spawning from the spawner's own.
void vSpawnerSettings::SpawnOne() {
    const bool pooling = UsePoolingsystem == vGenerationSystem::Object_Pooling;
    if (SpawnType == vTypeSpawner::FSM_AI && pooling) {
        ReusePoolEntry(PickPoolIndex());
        return;
    }
    if (SpawnType == vTypeSpawner::FSM_AI) {
        const vGroupAI* group = TypeSpawn == vSpawnerType::WavesSpawner
                                    ? (FindCurrentWave() != nullptr ? FindCurrentWave()->AIPrefab.Resolve() : nullptr)
                                    : AIPrefab.Resolve();
        if (group == nullptr || group->AIPrefab.empty()) {
            Debug::LogWarning("vSpawnerSettings on '{}': no template group to spawn from", GetGameObject().GetName());
            return;
        }
        // Either way the pick ends up in _ai: the drop-rate functions return it, the in-turn
        // functions store it themselves.
        if (group->UseDropRate) {
            _ai = TypeSpawn == vSpawnerType::WavesSpawner ? PickLootDropFSMAIPrefabsWave() : PickLootDropFSMAIPrefabs();
        } else if (TypeSpawn == vSpawnerType::WavesSpawner) {
            PickNoFSMAIPrefabsWave();
        } else {
            PickNoFSMAIPrefabs();
        }
        MakeAI(_ai);
        return;
    }
    if (pooling) {
        if (PoolingSpawnedList.empty()) {
            return;
        }
        // A single entry needs no draw, as the pick could only be index 0.
        const int index = PoolingSpawnedList.size() >= 2
                              ? spawn_picks::PickIndexByDropRate(PoolingSpawnedList, spawn_picks::DrawDropRate())
                              : 0;
        ReusePoolEntry(index);
        return;
    }
    MakeItem();
}

int vSpawnerSettings::PickPoolIndex() {
    // The spawner's own group decides the way of picking, for waves as well. Without a group the
    // pool is gone through in turn.
    const vGroupAI* group = AIPrefab.Resolve();
    if (group != nullptr && group->UseDropRate) {
        return spawn_picks::PickIndexByDropRate(PoolingSpawnedList, spawn_picks::DrawDropRate());
    }
    return spawn_picks::PickIndexInTurn(static_cast<int>(PoolingSpawnedList.size()), aiNoDrop);
}

// A destroyed entry (DestroyGameObject, or other code) is dropped when met; it makes nothing this step.
void vSpawnerSettings::ReusePoolEntry(int index) {
    // Catches the -1 that the picks return for an empty pool.
    if (index < 0 || index >= static_cast<int>(PoolingSpawnedList.size())) {
        return;
    }
    _ai = PoolingSpawnedList[static_cast<std::size_t>(index)];
    GameObject* object = _ai.AIPrefab.Resolve();
    vObjectPooling* pooled = object != nullptr ? object->GetComponent<vObjectPooling>() : nullptr;
    if (pooled == nullptr) {
        PoolingSpawnedList.erase(PoolingSpawnedList.begin() + index);
        return;
    }
    // The entry is still in use, so this step revives nothing and a pass may bring back fewer than
    // objectsToCreate.
    if (!pooled->onDeadAI) {
        return;
    }
    // Moved and activated before EnableAI, which brings the character back where the owner has put
    // it.
    object->GetTransform().SetPosition(objectPosition);
    object->SetActive(true);
    pooled->EnableAI(true);
    // The count was lowered at the object's death, so a revival has to raise it again.
    ++spawned;
}

GameObject* vSpawnerSettings::MakeInstance(const GameObject& original) {
    GameObject& made = Instantiate(original, objectPosition, Quaternion::identity);
    // Makes the instance active whatever state the template is in.
    made.SetActive(true);
    _AIInst = Ref<GameObject>(&made);
    return &made;
}

void vSpawnerSettings::MakeAI(const vFsmAI& pick) {
    const GameObject* original = pick.AIPrefab.Resolve();
    if (original == nullptr) {
        Debug::LogWarning("vSpawnerSettings on '{}': a picked template is unset or destroyed",
                          GetGameObject().GetName());
        return;
    }
    GameObject* made = MakeInstance(*original);
    if (WaypointArea) {
        if (AIController* ai = made->GetComponent<AIController>()) {
            ai->SetWaypointArea(WaypointArea);
        }
    }
    // Keeps the template's drop rate with the instance, so later picks from the pool weigh it the
    // same way as the template.
    PoolingSpawnedList.emplace_back(Ref<GameObject>(made), pick.dropRate);
    Attach(*made, false, 0);
}

void vSpawnerSettings::MakeItem() {
    if (table.empty()) {
        // An empty table makes nothing, without a warning, whereas an item lacking a drop object
        // is reported below.
        return;
    }
    _item = table.size() >= 2 ? PickLootDropTable() : table.front();
    const GameObject* original = _item.item.dropObject.Resolve();
    if (original == nullptr) {
        Debug::LogWarning("vSpawnerSettings on '{}': item {} has no drop object", GetGameObject().GetName(),
                          _item.item.id);
        return;
    }
    GameObject* made = MakeInstance(*original);
    PoolingSpawnedList.emplace_back(Ref<GameObject>(made), _item.dropRate);
    Attach(*made, false, 0);
}

void vSpawnerSettings::Attach(GameObject& instance, bool boss, int wave) {
    vObjectPooling& pooled = instance.AddComponent<vObjectPooling>();
    pooled.Pool = Ref<Transform>(&GetTransform());
    pooled.AISpawner = Ref<vSpawnerSettings>(this);
    pooled.Boss = boss;
    pooled.ControlWave = wave;
    // Bosses stay out of the living count, so a boss still alive neither fills a place under
    // MaxSpawn nor delays the next wave.
    if (!boss) {
        ++spawned;
    }
}

void vSpawnerSettings::MakeBosses(const vGroupAI& group, int wave) {
    for (int i = 0; i < group.AIBoss.Amount; ++i) {
        // Each boss gets its own position. Bosses are not added to PoolingSpawnedList, so the pool
        // picks do not reuse them.
        NewPosition();
        const GameObject* original = group.AIBoss.AIPrefab.Resolve();
        if (original == nullptr) {
            continue;
        }
        GameObject* made = MakeInstance(*original);
        made->GetTransform().SetParent(&GetTransform());
        Attach(*made, true, wave);
    }
}

// Fills the pool with live objects, so the pool is also the first population: each one counts in
// spawned and onSpawn fires at the end. Templates come from the spawner's own group, even when
// waves are on.
void vSpawnerSettings::CreatePool() {
    objectsToCreate = CountToCreate();
    if (IsAutomaticOrManual() || SpawnPosition == vPositionType::TerrainBiome) {
        for (int i = 0; i < objectsToCreate; ++i) {
            NewPosition();
            GameObject* made = nullptr;
            if (SpawnType == vTypeSpawner::FSM_AI) {
                const vGroupAI* group = AIPrefab.Resolve();
                if (group == nullptr || group->AIPrefab.empty()) {
                    Debug::LogWarning("vSpawnerSettings on '{}': no template group for the pool",
                                      GetGameObject().GetName());
                    // Stops the loop because a missing group would fail every further round too.
                    // An unset template below just skips one round, as the next pick may hit
                    // another.
                    break;
                }
                if (group->UseDropRate) {
                    _ai = PickLootDropFSMAIPrefabs();
                } else {
                    PickNoFSMAIPrefabs();
                }
                const GameObject* original = _ai.AIPrefab.Resolve();
                if (original == nullptr) {
                    continue;
                }
                made = MakeInstance(*original);
                PoolingSpawnedList.emplace_back(Ref<GameObject>(made), _ai.dropRate);
                if (WaypointArea) {
                    if (AIController* ai = made->GetComponent<AIController>()) {
                        ai->SetWaypointArea(WaypointArea);
                    }
                }
            } else {
                if (table.empty()) {
                    break;
                }
                _item = PickLootDropTable();
                const GameObject* original = _item.item.dropObject.Resolve();
                if (original == nullptr) {
                    continue;
                }
                made = MakeInstance(*original);
                PoolingSpawnedList.emplace_back(Ref<GameObject>(made), _item.dropRate);
            }
            // As children of the spawner, these objects are among those that RemoveDeadPooling
            // switches by distance.
            made->GetTransform().SetParent(&GetTransform());
            Attach(*made, false, 0);
        }
    }
    if (TypeSpawn == vSpawnerType::ContinuousSpawner) {
        const vGroupAI* group = AIPrefab.Resolve();
        if (group != nullptr && !BossGenerate && group->Boss) {
            MakeBosses(*group, 0);
            BossGenerate = true;
        }
    } else {
        // The pool stands for the first wave, so ControlWave moves from 0 to 1 here, before any
        // countdown has run.
        FinishWaveStep();
    }
    ControlUpdate = 1;
    onSpawn.Invoke();
}

void vSpawnerSettings::RemoveDeadPooling() {
    // With pooling, dead AI entries must stay listed, because they are the ones to be revived. The
    // living count is not touched here.
    if (SpawnType == vTypeSpawner::FSM_AI && UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
        std::erase_if(PoolingSpawnedList, IsDeadEntry);
    }
    if (!DisableAIOnRadiusDetection) {
        return;
    }
    const Transform* player = spawn_picks::FindPlayer();
    if (player == nullptr) {
        Debug::Log("{}", spawn_picks::kNoPlayerMessage);
        return;
    }
    const Vector3 playerPosition = player->GetPosition();
    // A copy: activating a child may run creation steps that change the children.
    const std::vector<Transform*> children = GetTransform().GetChildren();
    for (Transform* child : children) {
        GameObject& object = child->GetGameObject();
        const vObjectPooling* pooled = object.GetComponent<vObjectPooling>();
        // A dead child is left alone, or a body that the pooling part has hidden would reappear
        // when the player comes near.
        if (pooled == nullptr || pooled->onDeadAI) {
            continue;
        }
        const float distance = Vector3::Distance(child->GetPosition(), playerPosition);
        // Neither branch acts at exactly the radius, and testing the active state first avoids
        // switching an object that is already right.
        if (object.IsActiveSelf() && distance > AIDetectPlayerRadius) {
            object.SetActive(false);
        } else if (!object.IsActiveSelf() && distance < AIDetectPlayerRadius) {
            object.SetActive(true);
        }
    }
}

// Raises the refill request and nothing else; no counter changes, whatever the name suggests.
void vSpawnerSettings::incrementObjectsDestroyed() {
    if (SpawnPosition != vPositionType::MultipleZones) {
        ObjectDestroyed = true;
    }
}

// Leaves its result in objectPosition. Where a branch gives up, the old value stays in place for
// the next object.
void vSpawnerSettings::NewPosition() {
    switch (SpawnPosition) {
        case vPositionType::Manual: {
            if (TransfornManualPositionSpawn.empty()) {
                Debug::LogWarning("vSpawnerSettings on '{}': Manual placement without spawn points",
                                  GetGameObject().GetName());
                return;
            }
            const float dx = Random::Range(0.0f, kManualSpread);
            const float dz = Random::Range(0.0f, kManualSpread);
            const int last = static_cast<int>(TransfornManualPositionSpawn.size()) - 1;
            // The draw runs from -1 to last and -1 is clamped to 0. With 4 points there are five
            // outcomes, -1 to 3, so index 0 comes up twice as often as any other.
            indexOfDestination = std::clamp(Random::Range(-1, last + 1), 0, last);
            const Transform* point =
                TransfornManualPositionSpawn[static_cast<std::size_t>(indexOfDestination)].Resolve();
            if (point == nullptr) {
                return;
            }
            startingPosition = point->GetPosition();
            // Manual positions are used as computed, without the navigation mesh lookup that the
            // automatic and terrain placements make.
            objectPosition = {startingPosition.x + dx, startingPosition.y + kSpawnLift, startingPosition.z + dz};
            return;
        }
        case vPositionType::Automatic:
            objectPosition = spawn_picks::AutomaticPosition(startingPosition, AutomaticPositionSpawnRadius);
            return;
        case vPositionType::MultipleZones: return;
        case vPositionType::TerrainBiome: PlaceOnTerrain(); return;
    }
}

void vSpawnerSettings::PlaceOnTerrain() {
    const Terrain* terrain = TerrainData.Resolve();
    if (possibleTreeSites.empty() || terrain == nullptr) {
        Debug::LogWarning("vSpawnerSettings on '{}': TerrainBiome placement needs terrain sites and a terrain",
                          GetGameObject().GetName());
        return;
    }
    treeSite =
        possibleTreeSites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(possibleTreeSites.size())))];
    // The site is moved onto the mesh before the height is sampled, so the terrain height belongs
    // to the final x and z; it then replaces the mesh's y.
    if (const std::optional<NavMeshHit> hit =
            NavMesh::SamplePosition(treeSite, kNavMeshSearchDistance, NavMesh::AllAreas)) {
        treeSite = hit->position;
    }
    objectPositionTerrain = terrain->SampleHeight(treeSite);
    treeSite.y = objectPositionTerrain;
    // The thresholds are exclusive: with AttitudeToStartPlacing 20, a height of 20 is refused and
    // 21 passes. No second site is drawn after a refusal, so objectPosition keeps its earlier
    // value.
    const bool accepted =
        placing == vPlacingSetting::UseAllMapHeight ||
        (placing == vPlacingSetting::UseMaximumThresholdOnly && objectPositionTerrain < AttitudeToStopPlacing) ||
        (placing == vPlacingSetting::UseMinimumThresholdOnly && objectPositionTerrain > AttitudeToStartPlacing);
    if (accepted) {
        objectPosition = treeSite;
    }
}

// The list belongs to the group; callers use the pointer at once and do not store it.
const std::vector<vFsmAI>* vSpawnerSettings::FindGroupTemplates() const {
    const vGroupAI* group = AIPrefab.Resolve();
    return group != nullptr ? &group->AIPrefab : nullptr;
}

// Returns nullptr both when ControlWave is outside Waves and when the wave has no group, so
// callers need a single check.
const std::vector<vFsmAI>* vSpawnerSettings::FindWaveTemplates() const {
    const vWave* wave = FindCurrentWave();
    const vGroupAI* group = wave != nullptr ? wave->AIPrefab.Resolve() : nullptr;
    return group != nullptr ? &group->AIPrefab : nullptr;
}

namespace {

// Returns a copy, or a default entry for a missing list or an index of -1. A default vFsmAI has no
// template set, which MakeAI reports.
template <typename Entry>
Entry EntryAt(const std::vector<Entry>* list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) {
        return {};
    }
    return (*list)[static_cast<std::size_t>(index)];
}

// A draw of 0 skips the matching loop, leaving the fallback: rates 0, 5, 50 give index 1, rates 0,
// 0 give 0, and an empty or missing list gives -1.
template <typename Entry>
int FallbackIndex(const std::vector<Entry>* list) {
    return list != nullptr ? spawn_picks::PickIndexByDropRate(*list, 0) : -1;
}

}  // namespace

// With rates 10, 50, 30 a draw of 40 goes down to 30 and takes index 2. A draw of 5 meets no rate
// and falls back to index 0, the first positive one.
vFsmAI vSpawnerSettings::PickLootDropFSMAIPrefabs() {
    const std::vector<vFsmAI>* list = FindGroupTemplates();
    return EntryAt(list, list != nullptr ? spawn_picks::PickIndexByDropRate(*list, spawn_picks::DrawDropRate()) : -1);
}

vFsmAI vSpawnerSettings::PickLootDropFSMAIPrefabsWave() {
    const std::vector<vFsmAI>* list = FindWaveTemplates();
    return EntryAt(list, list != nullptr ? spawn_picks::PickIndexByDropRate(*list, spawn_picks::DrawDropRate()) : -1);
}

// Hands out a copy of the entry. ReusePoolEntry takes an index instead, since it may have to erase
// the entry.
vFsmAI vSpawnerSettings::PickLootDropFSMPooling() {
    return EntryAt(&PoolingSpawnedList,
                   spawn_picks::PickIndexByDropRate(PoolingSpawnedList, spawn_picks::DrawDropRate()));
}

// Draws stop at 99, so an entry with a rate of 100 is reached through the fallback and not by a
// match.
vLootType vSpawnerSettings::PickLootDropTable() {
    return EntryAt(&table, spawn_picks::PickIndexByDropRate(table, spawn_picks::DrawDropRate()));
}

// Returns the first index with a positive drop rate, which is neither the largest index nor the
// entry with the highest rate.
int vSpawnerSettings::GetMaxIndexPrefabs() const {
    return FallbackIndex(FindGroupTemplates());
}

int vSpawnerSettings::GetMaxIndexWave() const {
    return FallbackIndex(FindWaveTemplates());
}

int vSpawnerSettings::GetMaxIndexPooling() const {
    return FallbackIndex(&PoolingSpawnedList);
}

int vSpawnerSettings::GetMaxIndexTable() const {
    return FallbackIndex(&table);
}

// Stores the pick in _ai. A missing list is passed on as a count of 0, which leaves the cursor
// alone and yields a default entry.
void vSpawnerSettings::PickNoFSMAIPrefabs() {
    const std::vector<vFsmAI>* list = FindGroupTemplates();
    _ai = EntryAt(list, spawn_picks::PickIndexInTurn(list != nullptr ? static_cast<int>(list->size()) : 0, aiNoDrop));
}

void vSpawnerSettings::PickNoFSMAIPrefabsPooling() {
    _ai = EntryAt(&PoolingSpawnedList,
                  spawn_picks::PickIndexInTurn(static_cast<int>(PoolingSpawnedList.size()), aiNoDrop));
}

// Shares aiNoDrop with the other in-turn picks, and a new wave does not reset it: if one wave
// stops with the cursor at 2, the next begins at index 2, or at 0 if its list is shorter.
void vSpawnerSettings::PickNoFSMAIPrefabsWave() {
    const std::vector<vFsmAI>* list = FindWaveTemplates();
    _ai = EntryAt(list, spawn_picks::PickIndexInTurn(list != nullptr ? static_cast<int>(list->size()) : 0, aiNoDrop));
}

// Publishes running state, such as the countdown and the living count, alongside the settings. The
// parameter is t because table is already a field of the class.
void vSpawnerSettings::Describe(TypeTable<vSpawnerSettings>& t) {
    t.Field("IDPositionList", &vSpawnerSettings::IDPositionList);
    t.Field("DeactivateGeneratorKillingBoss", &vSpawnerSettings::DeactivateGeneratorKillingBoss);
    t.Field("UsePoolingsystem", &vSpawnerSettings::UsePoolingsystem);
    t.Field("SpawnType", &vSpawnerSettings::SpawnType);
    t.Field("SpawnPosition", &vSpawnerSettings::SpawnPosition);
    t.Field("TypeSpawn", &vSpawnerSettings::TypeSpawn);
    t.Field("AIPrefab", &vSpawnerSettings::AIPrefab);
    t.Field("AIDetectPlayerRadius", &vSpawnerSettings::AIDetectPlayerRadius);
    t.Field("DisableAIOnRadiusDetection", &vSpawnerSettings::DisableAIOnRadiusDetection);
    t.Field("GenerateAIOnRadiusAreaSpawner", &vSpawnerSettings::GenerateAIOnRadiusAreaSpawner);
    t.Field("MaxSpawn", &vSpawnerSettings::MaxSpawn);
    t.Field("KeepMaxSpawn", &vSpawnerSettings::KeepMaxSpawn);
    t.Field("RandomMaxSpawner", &vSpawnerSettings::RandomMaxSpawner);
    t.Field("minutes", &vSpawnerSettings::minutes);
    t.Field("seconds", &vSpawnerSettings::seconds);
    t.Field("TimeToFirtSpawn", &vSpawnerSettings::TimeToFirtSpawn);
    t.Field("SecondsFistSpawn", &vSpawnerSettings::SecondsFistSpawn);
    t.Field("WavesSpawnerAmount", &vSpawnerSettings::WavesSpawnerAmount);
    t.Field("Waves", &vSpawnerSettings::Waves);
    t.Field("TextTime", &vSpawnerSettings::TextTime);
    t.Field("TextWave", &vSpawnerSettings::TextWave);
    t.Field("TransfornManualPositionSpawn", &vSpawnerSettings::TransfornManualPositionSpawn);
    t.Field("AutomaticPositionSpawnRadius", &vSpawnerSettings::AutomaticPositionSpawnRadius);
    t.Field("ZoneToSpawn", &vSpawnerSettings::ZoneToSpawn);
    t.Field("WaypointArea", &vSpawnerSettings::WaypointArea);
    t.Field("PoolingSpawnedList", &vSpawnerSettings::PoolingSpawnedList);
    t.Field("spawned", &vSpawnerSettings::spawned);
    t.Field("m", &vSpawnerSettings::m);
    t.Field("s", &vSpawnerSettings::s);
    t.Field("PlayerInArea", &vSpawnerSettings::PlayerInArea);
    t.Field("ControlWave", &vSpawnerSettings::ControlWave);
    t.Field("onSpawn", &vSpawnerSettings::onSpawn);
    t.Field("onWaveStart", &vSpawnerSettings::onWaveStart);
    t.Field("onWaveEnd", &vSpawnerSettings::onWaveEnd);
    t.Field("onPlayerEnterRadiusAreaSpawner", &vSpawnerSettings::onPlayerEnterRadiusAreaSpawner);
    t.Field("onPlayerExitRadiusAreaSpawner", &vSpawnerSettings::onPlayerExitRadiusAreaSpawner);
    t.Field("SecondsToRespawn", &vSpawnerSettings::SecondsToRespawn);
    t.Field("indexOfDestination", &vSpawnerSettings::indexOfDestination);
    t.Field("respawnTime", &vSpawnerSettings::respawnTime);
    t.Field("DistplayertoRespanw", &vSpawnerSettings::DistplayertoRespanw);
    t.Field("ObjectDestroyed", &vSpawnerSettings::ObjectDestroyed);
    t.Field("ControlUpdate", &vSpawnerSettings::ControlUpdate);
    t.Field("InitGame", &vSpawnerSettings::InitGame);
    t.Field("Eject1", &vSpawnerSettings::Eject1);
    t.Field("PlayerDist", &vSpawnerSettings::PlayerDist);
    t.Field("startingPosition", &vSpawnerSettings::startingPosition);
    t.Field("objectsToCreate", &vSpawnerSettings::objectsToCreate);
    t.Field("objectPosition", &vSpawnerSettings::objectPosition);
    t.Field("objectPositionTerrain", &vSpawnerSettings::objectPositionTerrain);
    t.Field("treeSite", &vSpawnerSettings::treeSite);
    t.Field("TerrainData", &vSpawnerSettings::TerrainData);
    t.Field("possibleTreeSites", &vSpawnerSettings::possibleTreeSites);
    t.Field("placing", &vSpawnerSettings::placing);
    t.Field("AttitudeToStartPlacing", &vSpawnerSettings::AttitudeToStartPlacing);
    t.Field("AttitudeToStopPlacing", &vSpawnerSettings::AttitudeToStopPlacing);
    t.Field("EnableLootsystem", &vSpawnerSettings::EnableLootsystem);
    t.Field("table", &vSpawnerSettings::table);
    t.Field("collectionObject", &vSpawnerSettings::collectionObject);
    t.Field("onCreate", &vSpawnerSettings::onCreate);
    t.Field("_ai", &vSpawnerSettings::_ai);
    t.Field("_item", &vSpawnerSettings::_item);
    t.Field("_AIInst", &vSpawnerSettings::_AIInst);
    t.Field("TagPlayer", &vSpawnerSettings::TagPlayer);
    t.Field("DestroyGameObject", &vSpawnerSettings::DestroyGameObject);
    t.Field("BossGenerate", &vSpawnerSettings::BossGenerate);
    t.Field("aiNoDrop", &vSpawnerSettings::aiNoDrop);
    t.Operation("startTimer", &vSpawnerSettings::startTimer);
    // Invoke and CancelInvoke use this same string, so the name has to change in all those places
    // together.
    t.Operation("UpdateTimer", &vSpawnerSettings::UpdateTimer);
    t.Operation("spawnObjects", &vSpawnerSettings::spawnObjects);
    t.Operation("GetPooledObject", &vSpawnerSettings::GetPooledObject);
    t.Operation("CreatePool", &vSpawnerSettings::CreatePool);
    t.Operation("RemoveDeadPooling", &vSpawnerSettings::RemoveDeadPooling);
    t.Operation("incrementObjectsDestroyed", &vSpawnerSettings::incrementObjectsDestroyed);
    t.Operation("NewPosition", &vSpawnerSettings::NewPosition);
    t.Operation("PickNoFSMAIPrefabs", &vSpawnerSettings::PickNoFSMAIPrefabs);
    t.Operation("PickNoFSMAIPrefabsPooling", &vSpawnerSettings::PickNoFSMAIPrefabsPooling);
    t.Operation("PickNoFSMAIPrefabsWave", &vSpawnerSettings::PickNoFSMAIPrefabsWave);
}
