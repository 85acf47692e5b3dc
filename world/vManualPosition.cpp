/*
 * Measures each frame how far the player is from this point and, when the radius is crossed,
 * passes the new state to the spawner and raises one of its events.
 */
#include "world/vManualPosition.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "world/vSpawnPicks.h"
#include "world/vSpawnerSettings.h"

using namespace engine;

// The spawner's enter and exit events come the other way round here than for its own automatic placement:
// that is how the scenes bind them.
void vManualPosition::Update() {
    const Transform* player = spawn_picks::FindPlayer();
    if (player == nullptr) {
        Debug::Log("{}", spawn_picks::kNoPlayerMessage);
        return;
    }
    // May be null; the watcher then still tracks its own state but tells nobody.
    vSpawnerSettings* spawner = AISpawner.Resolve();
    PlayerDist = Vector3::Distance(player->GetPosition(), GetTransform().GetPosition());
    // Both tests are strict, so with a radius of 50 a distance of 51 leaves, 49 enters and exactly
    // 50 changes nothing.
    if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
        PlayerInArea = false;
        if (spawner != nullptr) {
            // Written before the event, so listeners already read the new state.
            spawner->PlayerInArea = false;
            spawner->onPlayerEnterRadiusAreaSpawner.Invoke();
        }
    }
    if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
        PlayerInArea = true;
        if (spawner != nullptr) {
            spawner->PlayerInArea = true;
            spawner->onPlayerExitRadiusAreaSpawner.Invoke();
        }
    }
}

void vManualPosition::Describe(TypeTable<vManualPosition>& table) {
    table.Field("AISpawner", &vManualPosition::AISpawner);
    table.Field("PlayerInArea", &vManualPosition::PlayerInArea);
    table.Field("PlayerDist", &vManualPosition::PlayerDist);
    table.Field("AIDetectPlayerRadius", &vManualPosition::AIDetectPlayerRadius);
    table.Field("TagPlayer", &vManualPosition::TagPlayer);
}
