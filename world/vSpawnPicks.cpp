/*
 * Implements the picks and placement that the spawner uses; the caller owns the cursor, so no
 * state is kept here.
 */
#include "world/vSpawnPicks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "gameplay/PlayerSkinsHandler.h"

using namespace engine;

namespace spawn_picks {

namespace {

constexpr float kSpawnLift = 0.2f;  // meters above the drawn point
constexpr float kNavMeshSearchDistance = 1000.0f;

}  // namespace

int PickIndexInTurn(int count, int& cursor) {
    if (count <= 0) {
        return -1;
    }
    // Wraps on entry rather than after the step, which also covers a list that shrank since the
    // last call. With a count of 3 the picks run 0, 1, 2, 0.
    if (cursor >= count || cursor < 0) {
        cursor = 0;
    }
    return cursor++;
}

int DrawDropRate() {
    return Random::Range(0, 100);
}

Vector3 AutomaticPosition(Vector3 center, float radius) {
    const float dx = Random::Range(-radius, radius);
    const float dz = Random::Range(-radius, radius);
    const Vector3 drawn{center.x + dx, center.y + kSpawnLift, center.z + dz};
    // Without a mesh point in reach, the drawn point itself is returned.
    const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(drawn, kNavMeshSearchDistance, NavMesh::AllAreas);
    return hit ? hit->position : drawn;
}

Transform* FindPlayer() {
    const PlayerSkinsHandler* hub = PlayerSkinsHandler::Instance.Resolve();
    GameObject* player = hub != nullptr ? hub->SelectedPlayer.Resolve() : nullptr;
    return player != nullptr ? &player->GetTransform() : nullptr;
}

}  // namespace spawn_picks
