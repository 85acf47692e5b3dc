#pragma once

#include "addon/core/qvParticleEmitter.h"

class qvMotorcycleInput;
namespace engine {
class GameObject;
}

// Dust thrown up behind the motorcycle from a speed on, while the engine runs. Lives on a child of the motorcycle.
class qvGroundSmokeEmitter : public qvParticleEmitter {
public:
    float speedThreshold = 5.0f;  // km/h
    engine::Ref<qvMotorcycleInput> vcInput;
    bool isOnAction = false;

    virtual void OnUpdate(float deltaTime);
    virtual void OnDead(engine::Ref<engine::GameObject> dying);

    static void Describe(engine::TypeTable<qvGroundSmokeEmitter>& table);

protected:
    void Start() override;
};
