#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
}

// The boat shark-hunt mission: targets caught from the boat count toward a stored target. One in the scene;
// the hub holds it.
//
// So far the entries the targets call; the mission itself arrives with its own work.
class BoatModeController final : public engine::Behaviour {
public:
    bool isBoatModeActive = false;
    int currentCount = 0;  // targets caught in this mission

    // One target caught.
    void OnBoatTriggered(engine::Ref<engine::GameObject> boat);
    // The hunt starts with no target caught; leaving the boat ends it.
    void EnterBoatMode();
    void ExitBoatMode();

    static void Describe(engine::TypeTable<BoatModeController>& table);
};
