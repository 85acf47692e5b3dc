/*
 * Builds the small level that the wave spawner's tests share and gives them the steps they repeat.
 * The constructor makes the ground, player, hub, enemy template and group once per test. A test
 * then makes a spawner, adjusts it while it is inactive and activates it. After that it reads the
 * living enemies from the spawner's pool list and may kill some of them, with frames run in
 * between.
 */
#include "tests/world/SpawnerFixture.h"

#include "addon/core/qvControlAIMelee.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "gameplay/PlayerSkinsHandler.h"
#include "tests/support/AIRig.h"
#include "tests/support/ThirdPersonRig.h"
#include "world/vGroupAI.h"
#include "world/vObjectPooling.h"
#include "world/vSpawnerSettings.h"

using namespace engine;

SpawnerFixture::SpawnerFixture() {
    // A fixed seed makes the random choices repeat from run to run, and it is set before anything
    // here can draw from the stream.
    Random::InitState(1234);
    testing_support::MakeGroundPlane();
    GameObject& stand = testing_support::AIRig::MakePlayer({0.0f, 0.0f, 0.0f});
    player = Ref<GameObject>(&stand);
    GameObject& hubObject = GameObject::CreateInactive("Hub");
    PlayerSkinsHandler& hub = hubObject.AddComponent<PlayerSkinsHandler>();
    hubObject.SetActive(true);
    // The selected body is set before the first frame runs, so the hub's start already finds it.
    hub.SelectedPlayer = player;
    enemyTemplate = Ref<GameObject>(&testing_support::AIRig::MakeMeleeEnemyInactive("Thug", {0.0f, 0.0f, 0.0f}));
    GameObject& groupObject = GameObject::Create("ThugGroup");
    vGroupAI& thugs = groupObject.AddComponent<vGroupAI>();
    thugs.AIPrefab.emplace_back(enemyTemplate, 100);
    group = Ref<vGroupAI>(&thugs);
    Tick();  // the bare hub's start complains of the services and parts a test level lacks
    log().Clear();
}

vSpawnerSettings& SpawnerFixture::MakeSpawner(Vector3 position, std::initializer_list<Vector3> points) {
    GameObject& object = GameObject::CreateInactive("Spawner");
    object.GetTransform().SetPosition(position);
    vSpawnerSettings& spawner = object.AddComponent<vSpawnerSettings>();
    spawner.AIPrefab = group;
    // The number of points decides the mode: an empty list gives Automatic, one or more give
    // Manual with a marker object made for each.
    spawner.SpawnPosition = points.size() == 0 ? vPositionType::Automatic : vPositionType::Manual;
    for (const Vector3 point : points) {
        GameObject& marker = GameObject::Create("SpawnPoint");
        marker.GetTransform().SetPosition(point);
        spawner.TransfornManualPositionSpawn.emplace_back(&marker.GetTransform());
    }
    return spawner;
}

void SpawnerFixture::Activate(vSpawnerSettings& spawner) {
    spawner.GetGameObject().SetActive(true);
}

void SpawnerFixture::MovePlayer(Vector3 position) {
    player->GetTransform().SetPosition(position);
}

// An entry is left out when its object is gone or inactive, when it lacks either component, or
// when its pooling component has marked it dead. An enemy killed in this frame can therefore still
// be listed until that mark is set.
std::vector<qvControlAIMelee*> SpawnerFixture::LiveEnemies(const vSpawnerSettings& spawner) const {
    std::vector<qvControlAIMelee*> live;
    for (const vFsmAI& entry : spawner.PoolingSpawnedList) {
        GameObject* object = entry.AIPrefab.Resolve();
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            continue;
        }
        qvControlAIMelee* enemy = object->GetComponent<qvControlAIMelee>();
        const vObjectPooling* pooled = object->GetComponent<vObjectPooling>();
        if (enemy != nullptr && pooled != nullptr && !pooled->onDeadAI) {
            live.push_back(enemy);
        }
    }
    return live;
}

void SpawnerFixture::Kill(qvControlAIMelee& enemy) {
    if (!enemy.HasStarted()) {
        Tick();  // a character fills its health at its start, which would undo the kill
    }
    enemy.currentHealth = 0.0f;
}
