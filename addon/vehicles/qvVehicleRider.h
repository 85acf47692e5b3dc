#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class qvVehicleAssistant;

// The hero's ability to get into and ride cars and other assisted vehicles. Lives on the hero. So far only
// what the motor and the other abilities read of it: availability, the ride flag and the ridden vehicle.
class qvVehicleRider : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;                          // riding
    engine::Ref<qvVehicleAssistant> vehicleAssistant;  // the vehicle being ridden, empty when none

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends a ride at once.
    virtual void Interrupt();

    static void Describe(engine::TypeTable<qvVehicleRider>& table);
};
