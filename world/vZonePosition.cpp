/*
 * Runs one spawn zone as a repeating cycle. CopySettings must come first, then InitZone, which may
 * fill a pool; after that each Update measures the player's distance, prunes the list and lets
 * RunGate decide whether a countdown may start. The countdown ticks through Invoke and ends in
 * spawnObjects, which makes or wakes the objects and closes the gate again. The parts meet in a
 * few shared fields: spawned counts the non-boss objects, ObjectDestroyed says a refill is due,
 * and ControlUpdate is 2 while a countdown is under way and 1 when another may start.
 */
#include "world/vZonePosition.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/AIMotor.h"
#include "packages/thirdperson/WaypointArea.h"
#include "world/vGroupAI.h"
#include "world/vObjectPoolingZone.h"
#include "world/vSpawnPicks.h"
#include "world/vSpawnerSettings.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kTimerTick = 1.0f;  // seconds between countdown ticks
// Floor for the seconds part alone; it applies even when the minutes are above zero.
constexpr int kLeastCountdownSeconds = 5;

// Turns an absent list or an index out of range, such as the -1 of DropRateIndex, into a
// default-built entry, so callers need no check of their own before picking.
template <typename Entry>
Entry EntryAt(const std::vector<Entry>* list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) {
        return {};
    }
    return (*list)[static_cast<std::size_t>(index)];
}

template <typename Entry>
int DropRateIndex(const std::vector<Entry>* list) {
    return list != nullptr ? spawn_picks::PickIndexByDropRate(*list, spawn_picks::DrawDropRate()) : -1;
}

template <typename Entry>
int FallbackIndex(const std::vector<Entry>* list) {
    return list != nullptr ? spawn_picks::PickIndexByDropRate(*list, 0) : -1;
}

// An object that no longer resolves counts as dead. One that exists but has no AIMotor counts as
// alive, so its entry stays until the object itself is gone.
bool IsDeadEntry(const vFsmAI& entry) {
    const GameObject* object = entry.AIPrefab.Resolve();
    if (object == nullptr) {
        return true;
    }
    const AIMotor* motor = object->GetComponent<AIMotor>();
    return motor != nullptr && motor->isDead;
}

}  // namespace

// Takes a snapshot: later changes to the spawner's copied values do not reach the zone. What must
// stay live (table, WaypointArea, events) is read through AISpawner instead.
void vZonePosition::CopySettings(const vSpawnerSettings& spawner, const vSpanerZone& entry) {
    DeactivateGeneratorKillingBoss = entry.DeactivateGeneratorKillingBossZone;
    // Ref takes a non-const pointer, and the zone later invokes events through it, so the spawner
    // passed in must not be an object declared const.
    AISpawner = Ref<vSpawnerSettings>(const_cast<vSpawnerSettings*>(&spawner));
    AIPrefab = entry.AIPrefab;
    SpawnType = spawner.SpawnType;
    UsePoolingsystem = spawner.UsePoolingsystem;
    AIDetectPlayerRadius = spawner.AIDetectPlayerRadius;
    DisableAIOnRadiusDetection = spawner.DisableAIOnRadiusDetection;
    GenerateAIOnRadiusAreaSpawner = spawner.GenerateAIOnRadiusAreaSpawner;
    MaxSpawn = entry.UseDifferentMaxSpawn ? entry.ZoneMaxSpawn : spawner.MaxSpawn;
    AutomaticPositionSpawnRadius = entry.ZoneRadius;
    RandomMaxSpawner = spawner.RandomMaxSpawner;
    minutes = spawner.minutes;
    seconds = spawner.seconds;
    TimeToFirtSpawn = spawner.TimeToFirtSpawn;
    SecondsFistSpawn = spawner.SecondsFistSpawn;
    Pool = Ref<Transform>(const_cast<Transform*>(&spawner.GetTransform()));
    TagPlayer = spawner.TagPlayer;
}

// Needs the settings from CopySettings already in place. The position is stored before CreatePool
// runs because NewPosition scatters objects around it.
void vZonePosition::InitZone() {
    startingPosition = GetTransform().GetPosition();
    if (GenerateAIOnRadiusAreaSpawner) {
        // Five units of slack on the detection radius: 50 gives 55. Without this step the field
        // keeps its default 0, no distance is below it, and the gate never opens in the mode that
        // spawns with the player inside.
        DistplayertoRespanw = AIDetectPlayerRadius + 5.0f;
    }
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling) {
        CreatePool();
    }
}

// The distance and presence are refreshed first because RunGate relies on them. A zone that has
// made nothing yet also has spawned at 0, so it is due for its first spawn straight away.
void vZonePosition::Update() {
    RemoveDeadPooling();
    if (spawned == 0) {
        ObjectDestroyed = true;
    }
    RunGate();
}

// With no player found, PlayerDist and PlayerInArea keep their last values and the gate goes on
// working with those.
void vZonePosition::RemoveDeadPooling() {
    if (const Transform* player = spawn_picks::FindPlayer()) {
        PlayerDist = Vector3::Distance(player->GetPosition(), GetTransform().GetPosition());
        TestPresence(player->GetPosition());
        if (DisableAIOnRadiusDetection) {
            HideFarObjects(player->GetPosition());
        }
    } else {
        Debug::Log("{}", spawn_picks::kNoPlayerMessage);
    }
    const vSpawnerSettings* spawner = AISpawner.Resolve();
    // Dead entries are removed only when objects are instantiated anew each time. In pooling mode
    // they must stay listed, since they are the ones ReusePoolEntry brings back.
    if (SpawnType == vTypeSpawner::FSM_AI && spawner != nullptr &&
        spawner->UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects) {
        std::erase_if(PoolingSpawnedListZone, IsDeadEntry);
    }
}

// As the manual-point watchers: the spawner's enter and exit events the other way round.
void vZonePosition::TestPresence(Vector3 /*playerPosition*/) {
    vSpawnerSettings* spawner = AISpawner.Resolve();
    // Both comparisons are strict and each also tests the flag, so an event fires once per
    // crossing, and a player exactly on the radius changes nothing.
    if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
        PlayerInArea = false;
        if (spawner != nullptr) {
            spawner->onPlayerEnterRadiusAreaSpawner.Invoke();
        }
    }
    if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
        PlayerInArea = true;
        if (spawner != nullptr) {
            spawner->onPlayerExitRadiusAreaSpawner.Invoke();
        }
    }
}

// Looks only at children of the zone's transform, which is why CreatePool and MakeBosses parent
// their objects to it.
void vZonePosition::HideFarObjects(Vector3 playerPosition) {
    const std::vector<Transform*> children = GetTransform().GetChildren();
    for (Transform* child : children) {
        GameObject& object = child->GetGameObject();
        const vObjectPoolingZone* pooled = object.GetComponent<vObjectPoolingZone>();
        // Objects marked onDeadAI are skipped; otherwise a dead one waiting in the pool would be
        // switched on again as soon as the player came near, without passing through
        // ReusePoolEntry.
        if (pooled == nullptr || pooled->onDeadAI) {
            continue;
        }
        const float distance = Vector3::Distance(child->GetPosition(), playerPosition);
        if (object.IsActiveSelf() && distance > AIDetectPlayerRadius) {
            object.SetActive(false);
        } else if (!object.IsActiveSelf() && distance < AIDetectPlayerRadius) {
            object.SetActive(true);
        }
    }
}

// Counts calls, not seconds, and returns true while waiting. From 10, nine calls return true and
// the tenth reaches 0 and returns false; at 0 it returns false at once.
bool vZonePosition::TickRespawnTime() {
    if (respawnTime > 0.0f) {
        respawnTime -= 1.0f;
    }
    return respawnTime > 0.0f;
}

// Runs once per Update. GenerateAIOnRadiusAreaSpawner picks the side: when true the player must be
// in the area, when false the player must be out of it. In either case the zone must also be due
// for a refill and have no countdown under way.
void vZonePosition::RunGate() {
    const bool inside = GenerateAIOnRadiusAreaSpawner;
    if (PlayerInArea != inside || !ObjectDestroyed) {
        return;
    }
    if (TimeToFirtSpawn) {
        // Counts Updates, despite the name. From 100, the first 99 calls return here and the
        // hundredth goes on; once at 0 it no longer holds anything back.
        if (inside && SecondsFistSpawn > 0 && --SecondsFistSpawn != 0) {
            return;
        }
        if (TickRespawnTime()) {
            return;
        }
        if (!inside && SecondsFistSpawn > 0 && --SecondsFistSpawn != 0) {
            return;
        }
        if ((inside && !(PlayerDist < DistplayertoRespanw)) || ControlUpdate != 1) {
            return;
        }
        // startTimer clears TimeToFirtSpawn and spawns at once, then control falls through to the
        // check below. spawnObjects has just refilled respawnTime, so with the default 10 it drops
        // to 9 there and the method returns.
        StartCountdown();
    }
    if (TimeToFirtSpawn || TickRespawnTime()) {
        return;
    }
    if ((inside && !(PlayerDist < DistplayertoRespanw)) || ControlUpdate != 1) {
        return;
    }
    StartCountdown();
}

void vZonePosition::StartCountdown() {
    // Must be set before startTimer, which can spawn immediately and so set ControlUpdate back to
    // 1. In the other order the 2 would overwrite that and keep the gate shut.
    ControlUpdate = 2;
    startTimer();
}

// The first spawn skips the countdown: it happens here, InitGame drops to false, and the tick
// queued at the end finds that and stops. Later rounds keep InitGame true and count down.
void vZonePosition::startTimer() {
    // A tick still pending from the last countdown would run a second chain beside the new one.
    CancelInvoke("UpdateTimerZone");
    InitGame = true;
    if (TimeToFirtSpawn) {
        TimeToFirtSpawn = false;
        spawnObjects();
        InitGame = false;
    }
    m = minutes;
    s = seconds > kLeastCountdownSeconds ? seconds : kLeastCountdownSeconds;
    Invoke("UpdateTimerZone", kTimerTick);
}

// One tick of the countdown, which queues the next. With minutes 1 and seconds 0, s starts at 5;
// the fifth tick moves to minute 0 with s at 59, and 59 more ticks reach the spawn, 64 in all.
void vZonePosition::UpdateTimerZone() {
    if (!InitGame) {
        return;
    }
    --s;
    if (s <= 0) {
        if (m != 0) {
            --m;
            s = 59;
        } else {
            spawnObjects();
            // The Invoke below still queues one more tick; it sees InitGame false and returns
            // without queueing another, which ends the chain.
            InitGame = false;
        }
    }
    Invoke("UpdateTimerZone", kTimerTick);
}

void vZonePosition::spawnObjects() {
    // Cleared before spawning. If nothing gets made, spawned is still 0 and the next Update sets
    // it again, so the zone tries once more after the usual waits.
    ObjectDestroyed = false;
    respawnTime = SecondsToRespawn;
    GetPooledObject();
}

// Random mode takes its range from MaxSpawn and does not use limit; with MaxSpawn at 1 or less it
// returns 1 without a draw.
int vZonePosition::CountToCreate(int limit) const {
    if (RandomMaxSpawner) {
        return MaxSpawn > 1 ? Random::Range(1, MaxSpawn) : 1;
    }
    return limit;
}

// Tops the zone up to its limit: with MaxSpawn 6 and 2 already counted, it asks for 4. That is a
// number of attempts, as a step may yield nothing. onSpawn fires once per batch, not per object.
void vZonePosition::GetPooledObject() {
    if (spawned >= MaxSpawn) {
        return;
    }
    objectsToCreate = CountToCreate(MaxSpawn - spawned);
    for (int i = 0; i < objectsToCreate; ++i) {
        NewPosition();
        SpawnOne();
    }
    MakeBosses();
    // Lets RunGate start the next countdown once the zone is due again.
    ControlUpdate = 1;
    if (vSpawnerSettings* spawner = AISpawner.Resolve()) {
        spawner->onSpawn.Invoke();
    }
}

// Pooling wakes an object that already exists, while the other mode makes a new one. The mode is
// read from the spawner itself, so a spawner that no longer resolves leads to the second path.
void vZonePosition::SpawnOne() {
    const vSpawnerSettings* spawner = AISpawner.Resolve();
    const bool pooling = spawner != nullptr && spawner->UsePoolingsystem == vGenerationSystem::Object_Pooling;
    if (pooling) {
        const vGroupAI* group = AIPrefab.Resolve();
        int index = -1;
        if (SpawnType == vTypeSpawner::FSM_AI) {
            // Characters are drawn by weight or taken in turn, as the group asks. Items are always
            // drawn by weight, except that a lone entry is taken directly.
            index = group != nullptr && group->UseDropRate
                        ? DropRateIndex(&PoolingSpawnedListZone)
                        : spawn_picks::PickIndexInTurn(static_cast<int>(PoolingSpawnedListZone.size()), aiNoDrop);
        } else if (!PoolingSpawnedListZone.empty()) {
            index = PoolingSpawnedListZone.size() >= 2 ? DropRateIndex(&PoolingSpawnedListZone) : 0;
        }
        ReusePoolEntry(index);
        return;
    }
    if (GameObject* made = MakeTemplate(false)) {
        Attach(*made, false);
    }
}

// A destroyed entry is dropped when met; it makes nothing this step.
void vZonePosition::ReusePoolEntry(int index) {
    if (index < 0 || index >= static_cast<int>(PoolingSpawnedListZone.size())) {
        return;
    }
    // Copied out first, because the erase below would invalidate a reference into the vector.
    _ai = PoolingSpawnedListZone[static_cast<std::size_t>(index)];
    GameObject* object = _ai.AIPrefab.Resolve();
    vObjectPoolingZone* pooled = object != nullptr ? object->GetComponent<vObjectPoolingZone>() : nullptr;
    if (pooled == nullptr) {
        PoolingSpawnedListZone.erase(PoolingSpawnedListZone.begin() + index);
        return;
    }
    // The pick may land on an object still in use. It is left as it is and the step makes nothing,
    // so a batch can bring back fewer than objectsToCreate.
    if (!pooled->onDeadAI) {
        return;
    }
    // Moved before it is switched on, so it does not appear at the place where it died.
    object->GetTransform().SetPosition(objectPosition);
    object->SetActive(true);
    pooled->EnableAI(true);
    ++spawned;
}

// A new AI character or item from the zone's group or the spawner's table, listed in the zone's pool list.
GameObject* vZonePosition::MakeTemplate(bool forPool) {
    const vSpawnerSettings* spawner = AISpawner.Resolve();
    const GameObject* original = nullptr;
    int dropRate = 0;
    if (SpawnType == vTypeSpawner::FSM_AI) {
        const vGroupAI* group = AIPrefab.Resolve();
        if (group == nullptr || group->AIPrefab.empty()) {
            Debug::LogWarning("vZonePosition on '{}': no template group to spawn from", GetGameObject().GetName());
            return nullptr;
        }
        if (group->UseDropRate) {
            _ai = PickLootDropFSMAIPrefabs();
        } else {
            PickNoFSMAIPrefabs();
        }
        original = _ai.AIPrefab.Resolve();
        dropRate = _ai.dropRate;
    } else {
        const std::vector<vLootType>* items = FindTable();
        if (items == nullptr || items->empty()) {
            return nullptr;
        }
        // Filling the pool draws by weight even from a single-item table; a direct spawn takes
        // that one item without a draw.
        _item = forPool || items->size() >= 2 ? PickLootDropTable() : items->front();
        original = _item.item.dropObject.Resolve();
        dropRate = _item.dropRate;
    }
    if (original == nullptr) {
        return nullptr;
    }
    GameObject& made = Instantiate(*original, objectPosition, Quaternion::identity);
    made.SetActive(true);
    _AIInst = Ref<GameObject>(&made);
    if (SpawnType == vTypeSpawner::FSM_AI && spawner != nullptr && spawner->WaypointArea) {
        if (AIController* ai = made.GetComponent<AIController>()) {
            ai->SetWaypointArea(spawner->WaypointArea);
        }
    }
    // The template's drop rate goes along with the copy, so a later weighted pick from the pool
    // uses the same weight: a template at 30 gives a pool entry at 30.
    PoolingSpawnedListZone.emplace_back(Ref<GameObject>(&made), dropRate);
    return &made;
}

// Links the object back to this zone and counts it. Bosses are left out of spawned, so a living
// boss does not hold up the next refill.
void vZonePosition::Attach(GameObject& instance, bool boss) {
    vObjectPoolingZone& pooled = instance.AddComponent<vObjectPoolingZone>();
    pooled.Pool = Ref<Transform>(&GetTransform());
    pooled.AISpawner = Ref<vZonePosition>(this);
    pooled.Boss = boss;
    if (!boss) {
        ++spawned;
    }
}

// Runs its loop once in the zone's life, guarded by BossGenerate. Bosses are not added to
// PoolingSpawnedListZone, so the pool never picks them for reuse.
void vZonePosition::MakeBosses() {
    const vGroupAI* group = AIPrefab.Resolve();
    if (group == nullptr || BossGenerate || !group->Boss) {
        return;
    }
    for (int i = 0; i < group->AIBoss.Amount; ++i) {
        NewPosition();
        const GameObject* original = group->AIBoss.AIPrefab.Resolve();
        if (original == nullptr) {
            continue;
        }
        GameObject& made = Instantiate(*original, objectPosition, Quaternion::identity);
        made.SetActive(true);
        made.GetTransform().SetParent(&GetTransform());
        Attach(made, true);
    }
    BossGenerate = true;
}

// The pool doubles as the first batch: its objects are active and counted in spawned, so the gate
// stays shut until that count is back at 0.
void vZonePosition::CreatePool() {
    objectsToCreate = CountToCreate(MaxSpawn);
    for (int i = 0; i < objectsToCreate; ++i) {
        NewPosition();
        GameObject* made = MakeTemplate(true);
        if (made == nullptr) {
            continue;
        }
        made->GetTransform().SetParent(&GetTransform());
        Attach(*made, false);
    }
    const vSpawnerSettings* spawner = AISpawner.Resolve();
    // Other spawner types get their bosses with the first GetPooledObject batch instead.
    if (spawner != nullptr && spawner->TypeSpawn == vSpawnerType::ContinuousSpawner) {
        MakeBosses();
    }
}

// Counts nothing, despite its name: it only raises the flag RunGate waits for, whatever the value
// of spawned.
void vZonePosition::incrementObjectsDestroyed() {
    ObjectDestroyed = true;
}

void vZonePosition::NewPosition() {
    // Centred on the position stored by InitZone. Moving the zone later shifts the distance to the
    // player but not the place where objects appear.
    objectPosition = spawn_picks::AutomaticPosition(startingPosition, AutomaticPositionSpawnRadius);
}

// Points into the spawner's own table, not a copy, so use it at once and do not keep it beyond the
// spawner's life.
const std::vector<vLootType>* vZonePosition::FindTable() const {
    const vSpawnerSettings* spawner = AISpawner.Resolve();
    return spawner != nullptr ? &spawner->table : nullptr;
}

vFsmAI vZonePosition::PickLootDropFSMAIPrefabs() {
    const vGroupAI* group = AIPrefab.Resolve();
    const std::vector<vFsmAI>* list = group != nullptr ? &group->AIPrefab : nullptr;
    return EntryAt(list, DropRateIndex(list));
}

// Returns a copy of the entry and leaves _ai alone, unlike PickNoFSMAIPrefabsPooling, which stores
// its pick there.
vFsmAI vZonePosition::PickLootDropFSMPooling() {
    return EntryAt(&PoolingSpawnedListZone, DropRateIndex(&PoolingSpawnedListZone));
}

vLootType vZonePosition::PickLootDropTable() {
    return EntryAt(FindTable(), DropRateIndex(FindTable()));
}

// Returns -1 when the group does not resolve, so check the result before indexing.
int vZonePosition::GetMaxIndexPrefabs() const {
    const vGroupAI* group = AIPrefab.Resolve();
    return FallbackIndex(group != nullptr ? &group->AIPrefab : nullptr);
}

int vZonePosition::GetMaxIndexPooling() const {
    return FallbackIndex(&PoolingSpawnedListZone);
}

int vZonePosition::GetMaxIndexTable() const {
    return FallbackIndex(FindTable());
}

// Leaves its result in _ai for MakeTemplate to read next. A missing group is passed on as size 0,
// and EntryAt covers an index that does not fit.
void vZonePosition::PickNoFSMAIPrefabs() {
    const vGroupAI* group = AIPrefab.Resolve();
    const std::vector<vFsmAI>* list = group != nullptr ? &group->AIPrefab : nullptr;
    _ai = EntryAt(list, spawn_picks::PickIndexInTurn(list != nullptr ? static_cast<int>(list->size()) : 0, aiNoDrop));
}

void vZonePosition::PickNoFSMAIPrefabsPooling() {
    _ai = EntryAt(&PoolingSpawnedListZone,
                  spawn_picks::PickIndexInTurn(static_cast<int>(PoolingSpawnedListZone.size()), aiNoDrop));
}

// Registers running state such as spawned, m, s and ControlUpdate next to the settings. A new
// field or operation needs its own line here.
void vZonePosition::Describe(TypeTable<vZonePosition>& t) {
    t.Field("DeactivateGeneratorKillingBoss", &vZonePosition::DeactivateGeneratorKillingBoss);
    t.Field("AISpawner", &vZonePosition::AISpawner);
    t.Field("AIPrefab", &vZonePosition::AIPrefab);
    t.Field("SpawnType", &vZonePosition::SpawnType);
    t.Field("UsePoolingsystem", &vZonePosition::UsePoolingsystem);
    t.Field("PlayerInArea", &vZonePosition::PlayerInArea);
    t.Field("PlayerDist", &vZonePosition::PlayerDist);
    t.Field("AIDetectPlayerRadius", &vZonePosition::AIDetectPlayerRadius);
    t.Field("DisableAIOnRadiusDetection", &vZonePosition::DisableAIOnRadiusDetection);
    t.Field("GenerateAIOnRadiusAreaSpawner", &vZonePosition::GenerateAIOnRadiusAreaSpawner);
    t.Field("MaxSpawn", &vZonePosition::MaxSpawn);
    t.Field("AutomaticPositionSpawnRadius", &vZonePosition::AutomaticPositionSpawnRadius);
    t.Field("RandomMaxSpawner", &vZonePosition::RandomMaxSpawner);
    t.Field("minutes", &vZonePosition::minutes);
    t.Field("seconds", &vZonePosition::seconds);
    t.Field("TimeToFirtSpawn", &vZonePosition::TimeToFirtSpawn);
    t.Field("SecondsFistSpawn", &vZonePosition::SecondsFistSpawn);
    t.Field("PoolingSpawnedListZone", &vZonePosition::PoolingSpawnedListZone);
    t.Field("spawned", &vZonePosition::spawned);
    t.Field("m", &vZonePosition::m);
    t.Field("s", &vZonePosition::s);
    t.Field("DistplayertoRespanw", &vZonePosition::DistplayertoRespanw);
    t.Field("ObjectDestroyed", &vZonePosition::ObjectDestroyed);
    t.Field("SecondsToRespawn", &vZonePosition::SecondsToRespawn);
    t.Field("respawnTime", &vZonePosition::respawnTime);
    t.Field("ControlUpdate", &vZonePosition::ControlUpdate);
    t.Field("InitGame", &vZonePosition::InitGame);
    t.Field("startingPosition", &vZonePosition::startingPosition);
    t.Field("objectsToCreate", &vZonePosition::objectsToCreate);
    t.Field("objectPosition", &vZonePosition::objectPosition);
    t.Field("Pool", &vZonePosition::Pool);
    t.Field("_ai", &vZonePosition::_ai);
    t.Field("_item", &vZonePosition::_item);
    t.Field("_AIInst", &vZonePosition::_AIInst);
    t.Field("BossGenerate", &vZonePosition::BossGenerate);
    t.Field("TagPlayer", &vZonePosition::TagPlayer);
    t.Field("aiNoDrop", &vZonePosition::aiNoDrop);
    t.Operation("InitZone", &vZonePosition::InitZone);
    t.Operation("startTimer", &vZonePosition::startTimer);
    // Invoke and CancelInvoke name this method by the same string, so a rename has to change all
    // of them together.
    t.Operation("UpdateTimerZone", &vZonePosition::UpdateTimerZone);
    t.Operation("spawnObjects", &vZonePosition::spawnObjects);
    t.Operation("GetPooledObject", &vZonePosition::GetPooledObject);
    t.Operation("CreatePool", &vZonePosition::CreatePool);
    t.Operation("RemoveDeadPooling", &vZonePosition::RemoveDeadPooling);
    t.Operation("incrementObjectsDestroyed", &vZonePosition::incrementObjectsDestroyed);
    t.Operation("NewPosition", &vZonePosition::NewPosition);
    t.Operation("PickNoFSMAIPrefabs", &vZonePosition::PickNoFSMAIPrefabs);
    t.Operation("PickNoFSMAIPrefabsPooling", &vZonePosition::PickNoFSMAIPrefabsPooling);
}
