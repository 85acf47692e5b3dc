#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

class vSpawnerSettings;

// Watches one hand-placed spawn point of a Manual spawner: tells the spawner whether the player is within the
// detection radius of the point. Added by the spawner to each point's object at its start.
class vManualPosition final : public engine::Behaviour {
public:
    engine::Ref<vSpawnerSettings> AISpawner;
    bool PlayerInArea = false;
    float PlayerDist = 0.0f;             // meters
    float AIDetectPlayerRadius = 50.0f;  // meters; the spawner's radius once it adds the watcher
    std::string TagPlayer = "Player";    // copied from the spawner, not used

    static void Describe(engine::TypeTable<vManualPosition>& table);

protected:
    void Update() override;
};
