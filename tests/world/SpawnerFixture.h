#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "tests/support/EngineFixture.h"

#include <initializer_list>
#include <vector>

class qvControlAIMelee;
class vGroupAI;
class vSpawnerSettings;

// A level for the wave spawner: a ground plane, the gameplay hub with a kinematic player stand-in as its selected
// body, an inactive melee enemy template and a group holding it. The random stream is seeded per test.
class SpawnerFixture : public testing_support::EngineFixture {
protected:
    SpawnerFixture();

    // A spawner at `position` on the template group, Manual placement on the given points (none: Automatic),
    // with its components' defaults otherwise. Inactive: set it up, then Activate.
    vSpawnerSettings& MakeSpawner(engine::Vector3 position, std::initializer_list<engine::Vector3> points);
    void Activate(vSpawnerSettings& spawner);
    void MovePlayer(engine::Vector3 position);
    // The enemies the spawner made that are alive, active and counted.
    [[nodiscard]] std::vector<qvControlAIMelee*> LiveEnemies(const vSpawnerSettings& spawner) const;
    // Health to 0; the death is noticed in the next frame.
    void Kill(qvControlAIMelee& enemy);

    engine::Ref<engine::GameObject> enemyTemplate;
    engine::Ref<vGroupAI> group;
    engine::Ref<engine::GameObject> player;
};
