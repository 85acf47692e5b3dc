/*
 * Creates enemies and traffic cars for power tests and counts active objects by name. A traffic
 * car comes as a chain: the car's spawner names a dummy, and the dummy's explosion component names
 * an effect. Both templates are inactive, and the returned struct refers to all three objects.
 */
#include "tests/support/PowerTargets.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/TrafficCarSpawner.h"

using namespace engine;

namespace testing_support {

namespace {

Rigidbody& AddFloatingBody(GameObject& object) {
    Rigidbody& body = object.AddComponent<Rigidbody>();
    // With a mass of 1, an impulse of 5 changes the velocity by 5, so tests can compare the two
    // numbers directly.
    body.SetMass(1.0f);
    body.SetUseGravity(false);
    object.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 0.5f, 0.5f));
    return body;
}

}  // namespace

Ref<vHealthController> PowerTargets::MakeEnemy(Vector3 position) {
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetTag("Enemy");
    enemy.GetTransform().SetPosition(position);
    AddFloatingBody(enemy);
    vHealthController& health = enemy.AddComponent<vHealthController>();
    health.maxHealth = kEnemyHealth;
    health.currentHealth = static_cast<float>(kEnemyHealth);
    return Ref<vHealthController>(health);
}

PowerTargets::TrafficCar PowerTargets::MakeTrafficCar(Vector3 position) {
    TrafficCar made;
    // Built from the inside out, because each object needs a reference to the one made before it:
    // explosion, then dummy, then car.
    GameObject& explosion = GameObject::CreateInactive("Explosion");
    made.explosionTemplate = Ref<GameObject>(explosion);

    GameObject& dummy = GameObject::CreateInactive("DummyCar");
    AddFloatingBody(dummy);
    dummy.AddComponent<qvVWDeadExplosion>().explosionFx = made.explosionTemplate;
    made.dummyTemplate = Ref<GameObject>(dummy);

    GameObject& car = GameObject::Create("TrafficCar");
    car.SetTag("TrafficCar");
    car.GetTransform().SetPosition(position);
    AddFloatingBody(car);
    car.AddComponent<TrafficVehicle>();
    car.AddComponent<TrafficCarSpawner>().DummyCar = made.dummyTemplate;
    made.car = Ref<GameObject>(car);
    return made;
}

// The name must match exactly. Right after MakeTrafficCar, "TrafficCar" adds one to the count
// while "DummyCar" adds none, since the dummy is inactive.
int PowerTargets::CountActiveNamed(const char* name) {
    int count = 0;
    for (const std::unique_ptr<GameObject>& object : World::Current().GetObjects()) {
        // The null check has to come first, as the other tests read through the pointer. An object
        // under an inactive parent is not counted either.
        if (object != nullptr && object->GetName() == name && object->IsActiveInHierarchy()) {
            ++count;
        }
    }
    return count;
}

}  // namespace testing_support
