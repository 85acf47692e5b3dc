#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
}

// The vehicle-destruction mission flown from the helicopter or a driven car: every traffic vehicle destroyed
// counts toward a stored target. One in the scene; the hub holds it.
//
// So far the entries the traffic and the car exit call; the mission's counting UI, popups and completion arrive
// with the mission's own work.
class HelicopterModeController final : public engine::Behaviour {
public:
    static constexpr float kEffectHeight = 4.0f;    // meters above the destroyed vehicle
    static constexpr float kEffectLifetime = 2.0f;  // seconds

    bool isHelicopterModeActive = false;
    int currentVehiclesDestroyed = 0;
    engine::Ref<engine::GameObject> uiGroup;
    engine::Ref<engine::GameObject> popupMessage;
    std::vector<engine::Ref<engine::GameObject>> destructionEffect;  // effect templates, one drawn per vehicle

    // Marks the mode active with nothing destroyed yet and shows its UI group.
    void EnterHelicopterMode();
    // Marks the mode inactive and hides its UI group and popup.
    void ExitHelicopterMode();
    // A drawn destruction effect 4 m above the vehicle for 2 s; a warning when there is no vehicle or effect.
    void DestroyParticle(engine::Ref<engine::GameObject> vehicle);
    // One vehicle destroyed during the mission.
    void OnVehicleDestroyed(engine::Ref<engine::GameObject> vehicle);

    static void Describe(engine::TypeTable<HelicopterModeController>& table);
};
