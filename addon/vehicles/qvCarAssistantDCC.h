#pragma once

#include "addon/vehicles/qvVehicleAssistant.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class qvVWGunLauncher;
class qvVWRocketLauncher;

// The vehicle assistant of a drivable car. So far only the car's weapons and whether someone drives it, which
// the weapons HUD reads; seats, doors and the car-controller binding come with the assistant's own design.
class qvCarAssistantDCC : public qvVehicleAssistant {
public:
    engine::Ref<qvVWGunLauncher> gunLauncher;
    engine::Ref<qvVWRocketLauncher> rocketLauncher;
    bool isAvailable = false;  // set at start
    bool isOnAction = false;   // someone drives the car

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // A driver takes (true) or leaves (false) the car: its launchers are switched on for the car or off.
    void SetDriven(bool driven);

    static void Describe(engine::TypeTable<qvCarAssistantDCC>& table);

protected:
    void Start() override;
};
