/*
 * Turns a traffic car into its wreck in one of two ways: with an explosion named by the car's
 * dummy template, or with a live copy of that dummy. Both find the template through the spawner
 * component on the car, place the new object at the car's pose, then switch the outline off and
 * remove the vehicle. Nothing is remembered between calls.
 */
#include "hero/TrafficCarWreck.h"

#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Outline.h"
#include "packages/traffic/TrafficVehicle.h"
#include "world/TrafficCarSpawner.h"

using namespace engine;

namespace {

const GameObject* FindDummyTemplate(const GameObject& car) {
    const TrafficCarSpawner* spawner = car.GetComponent<TrafficCarSpawner>();
    return spawner != nullptr ? spawner->DummyCar.Resolve() : nullptr;
}

}  // namespace

// The owner may be a template: BlowUp passes the dummy's, from which only the effect reference is
// read, so no dummy appears in the scene.
GameObject* TrafficCarWreck::SpawnExplosion(const GameObject& wreckOwner, const Transform& pose) {
    const qvVWDeadExplosion* wreck = wreckOwner.GetComponent<qvVWDeadExplosion>();
    const GameObject* fx = wreck != nullptr ? wreck->explosionFx.Resolve() : nullptr;
    if (fx == nullptr) {
        return nullptr;
    }

    GameObject& explosion = Instantiate(*fx, pose.GetPosition(), pose.GetRotation());
    explosion.SetActive(true);
    return &explosion;
}

GameObject* TrafficCarWreck::BlowUp(TrafficVehicle& vehicle) {
    GameObject& car = vehicle.GetGameObject();
    Debug::Log("{}", car.GetName());
    const GameObject* dummy = FindDummyTemplate(car);
    GameObject* explosion = dummy != nullptr ? SpawnExplosion(*dummy, car.GetTransform()) : nullptr;
    SetOutline(&car, false);
    // Removal comes after the template and pose have been read from the car, and happens even when
    // there was no explosion to make.
    vehicle.RemoveVehicle();
    return explosion;
}

GameObject* TrafficCarWreck::SwapForDummy(TrafficVehicle& vehicle) {
    // A second hit on a car already removed ends here, so it does not leave a second dummy.
    if (vehicle.isRemoved) {
        return nullptr;
    }
    GameObject& car = vehicle.GetGameObject();
    const GameObject* dummyTemplate = FindDummyTemplate(car);
    if (dummyTemplate == nullptr) {
        Debug::LogWarning("TrafficCarWreck.SwapForDummy: traffic car '{}' names no dummy car; it stays as it is",
                          car.GetName());
        return nullptr;
    }

    Debug::Log("{}", car.GetName());
    const Transform& pose = car.GetTransform();
    GameObject& dummy = Instantiate(*dummyTemplate, pose.GetPosition(), pose.GetRotation());
    dummy.SetActive(true);
    SetOutline(&car, false);
    vehicle.RemoveVehicle();
    return &dummy;
}

void TrafficCarWreck::SetOutline(GameObject* object, bool on) {
    if (object == nullptr) {
        return;
    }
    if (Outline* outline = object->GetComponent<Outline>()) {
        outline->SetEnabled(on);
    }
}
