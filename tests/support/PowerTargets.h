#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

class vHealthController;

namespace testing_support {

// Things standing in the street for the hero's powers. Bodies float without gravity, clear of the ground, so a
// push shows up unchanged as velocity after one physics step.
class PowerTargets final {
public:
    struct TrafficCar {
        engine::Ref<engine::GameObject> car;
        engine::Ref<engine::GameObject> dummyTemplate;      // inactive; carries the wreck explosion
        engine::Ref<engine::GameObject> explosionTemplate;  // inactive
    };

    static constexpr int kEnemyHealth = 1000;
    // A root tagged "Enemy" with a 1 kg body, a box and the package's health at kEnemyHealth.
    static engine::Ref<vHealthController> MakeEnemy(engine::Vector3 position);
    // A root tagged "TrafficCar" with a body, a box, the traffic vehicle and the spawner naming its dummy.
    static TrafficCar MakeTrafficCar(engine::Vector3 position);
    // Active objects of that name; copies of a template are named "<template>(Clone)".
    [[nodiscard]] static int CountActiveNamed(const char* name);
};

}  // namespace testing_support
