#pragma once

#include "addon/vehicles/qvVehicleLight.h"

namespace engine {
class GameObject;
}

// The head light: lit while the motorcycle is ridden, unless switched by hand (`isManual`). Lives on the light
// object of the motorcycle; gone with the motorcycle's death.
class qvHeadLight : public qvVehicleLight {
public:
    bool isManual = false;

    virtual void SetLight(bool active);

    static void Describe(engine::TypeTable<qvHeadLight>& table);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartRiding(engine::Ref<engine::GameObject> rider);
    void OnEndRiding(engine::Ref<engine::GameObject> rider);
    void OnDead(engine::Ref<engine::GameObject> dying);
    void RemoveListeners();
};
