#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
}

class qvHealthController;

// Marks a traffic car or reward car and names its replacements: the physics dummy that takes its place when it
// is lifted, hit or blown up, and the drivable template used when the hero enters it. Lives on the car's root.
// Its death handlers pass the car on to the running mission.
class TrafficCarSpawner final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DummyCar;       // physics dummy template
    engine::Ref<engine::GameObject> NewTrafficCar;  // drivable template
    int CarCount = 0;                               // the car's picture in the hub's vehicle reward pictures
    // The car's own health, taken from its object at start; empty for a car that cannot be hurt. The boat
    // mission brings it back to full when its target comes back.
    engine::Ref<qvHealthController> _qvHealthController;

    static constexpr float kResetDelay = 1.0f;  // seconds from a death to the re-armed health

    // Bound to the car's death: re-arms it a second later and reports the destruction now.
    void DeadReset();
    // Full health, not dead, and the wreck explosion armed again, so the car can blow up once more.
    void ResetWaitHealth();
    // A target carrying this component died: counts for the boat mission while it runs from the boat.
    void OnDestroyFish();
    // A traffic vehicle died: counts for the destruction mission while it runs from the helicopter or a car,
    // otherwise only shows the destruction effect.
    void OnDestroyVehicle();
    void OndestroyDUmmycar();  // spelling fixed by design

    static void Describe(engine::TypeTable<TrafficCarSpawner>& table);

protected:
    void Start() override;
};
