#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace testing_support {

// An enemy for the hero's powers to hit: counts the damage it is told to take.
class TestEnemy final : public engine::Behaviour {
public:
    int health = 1000;
    int hits = 0;

    void TakeDamage(int damage);

    static void Describe(engine::TypeTable<TestEnemy>& table);
};

// Things standing in the street for the hero's powers. Bodies float without gravity, clear of the ground, so a
// push shows up unchanged as velocity after one physics step.
class PowerTargets final {
public:
    struct TrafficCar {
        engine::Ref<engine::GameObject> car;
        engine::Ref<engine::GameObject> dummyTemplate;      // inactive; carries the wreck explosion
        engine::Ref<engine::GameObject> explosionTemplate;  // inactive
    };

    // Registers TestEnemy with the running program's types, once.
    static void RegisterOnce();
    // A root tagged "Enemy" with a 1 kg body, a box and a TestEnemy.
    static engine::Ref<TestEnemy> MakeEnemy(engine::Vector3 position);
    // A root tagged "TrafficCar" with a body, a box, the traffic vehicle and the spawner naming its dummy.
    static TrafficCar MakeTrafficCar(engine::Vector3 position);
    // Active objects of that name; copies of a template are named "<template>(Clone)".
    [[nodiscard]] static int CountActiveNamed(const char* name);
};

}  // namespace testing_support
