#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// The fish-collecting mission. One in the scene; the hub holds it and starts it from its marker.
//
// Only the class for now, so the hub can point at it; the mode itself arrives with its own work.
class FishModeController final : public engine::Behaviour {
public:
    bool isFishModeActive = false;  // a fish-collecting run is under way

    // The crocodile's run starts: the mode becomes active. The fish themselves arrive with the mode's own work.
    void SpawnCrocodileFishes();
    // The run ends without success: the mode becomes inactive.
    void ExitFishMode();

    static void Describe(engine::TypeTable<FishModeController>& table);
};
