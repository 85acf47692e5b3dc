#pragma once

#include "addon/core/qvParticlePlayer.h"

class qvMotorcycleInput;
namespace engine {
class GameObject;
}

// The looping boost effect: plays while the engine runs with boost held. Lives on a child of the motorcycle.
class qvBoostPlayer : public qvParticlePlayer {
public:
    engine::Ref<qvMotorcycleInput> vcInput;
    bool isOnAction = false;  // was running while the engine was on

    virtual void OnUpdate(float deltaTime);
    virtual void OnDead(engine::Ref<engine::GameObject> dying);

    static void Describe(engine::TypeTable<qvBoostPlayer>& table);

protected:
    void Start() override;
};
