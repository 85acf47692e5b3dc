#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

class qvMotorcycleInput;
class qvParticlePlayer;
namespace engine {
class GameObject;
}

// The boost burst: on a press of boost while moving forward, plays a row of effects one after another. A new
// burst waits for the running one to end. Lives on a child of the motorcycle. Spelling fixed by design.
class qvBoostExplostionPlayer : public qvBehaviour {
public:
    std::vector<engine::Ref<qvParticlePlayer>> boostExplosionPlayers;  // played in this order
    float interval = 0.5f;                                             // seconds between two of them
    engine::Ref<qvMotorcycleInput> vcInput;
    bool trigger = false;
    engine::RoutineHandle coroutine;
    float waitInterval = 0.0f;  // the wait between two, taken from `interval` at start

    virtual void OnUpdate(float deltaTime);
    virtual void OnDead(engine::Ref<engine::GameObject> dying);
    engine::Routine Play();

    static void Describe(engine::TypeTable<qvBoostExplostionPlayer>& table);

protected:
    void Start() override;
};
