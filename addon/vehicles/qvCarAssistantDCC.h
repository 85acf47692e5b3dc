#pragma once

#include "addon/vehicles/qvVehicleAssistant.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class qvVWGunLauncher;
class qvVWRocketLauncher;

// The vehicle assistant of a drivable car: its seats and doors are the assistant's; this adds the car's weapons,
// switched on while someone drives it, which the weapons HUD reads. The car-controller binding is still to come.
class qvCarAssistantDCC : public qvVehicleAssistant {
public:
    engine::Ref<qvVWGunLauncher> gunLauncher;
    engine::Ref<qvVWRocketLauncher> rocketLauncher;
    // A driver takes (true) or leaves (false) the car: its launchers are switched on for the car or off.
    void SetDriven(bool driven);
    // A seated driver drives: the car's weapons follow.
    void SetVehicleController(engine::Ref<qvVehicleRider> rider, bool enable, bool autoDrive) override;

    static void Describe(engine::TypeTable<qvCarAssistantDCC>& table);
};
