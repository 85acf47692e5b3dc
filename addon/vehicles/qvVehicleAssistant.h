#pragma once

#include "addon/core/qvHealthController.h"
#include "engine/core/TypeTable.h"

// The car-side half of riding a vehicle: says what kind of vehicle this is and holds its health. Lives on the
// vehicle. Seats, doors and driving come with the vehicle assistant's own design; for now the rider and the
// motor only read the vehicle type.
class qvVehicleAssistant : public qvHealthController {
public:
    enum class VehicleType { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };

    VehicleType vehicleType = VehicleType::None;

    static void Describe(engine::TypeTable<qvVehicleAssistant>& table);
};
