#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A car the traffic system drives. Lives on each traffic car's root. The hero's powers take a car out of traffic
// (it is replaced by its physics dummy) or only stop its driving (a tornado or a punch takes it over).
class TrafficVehicle final : public engine::Behaviour {
public:
    bool isDriving = true;  // the traffic agent steers the car
    bool isRemoved = false; // taken out of traffic; its object is on its way out

    // Takes the car out of traffic and destroys its object at the end of the frame. A second call, from another
    // power in the same frame, does nothing.
    void RemoveVehicle();
    // The traffic agent no longer steers the car; it stays in the world.
    void StopDriving();

    static void Describe(engine::TypeTable<TrafficVehicle>& table);
};
