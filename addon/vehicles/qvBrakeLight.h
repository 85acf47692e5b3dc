#pragma once

#include "addon/vehicles/qvVehicleLight.h"

namespace engine {
class GameObject;
}

// The brake light: lit while the rider brakes past the dead zone or holds the hand brake. Lives on the light
// object of the motorcycle; gone with the motorcycle's death.
class qvBrakeLight : public qvVehicleLight {
public:
    virtual void OnUpdate(float deltaTime);
    virtual void OnDead(engine::Ref<engine::GameObject> dying);

    static void Describe(engine::TypeTable<qvBrakeLight>& table);

protected:
    void Start() override;
};
