/*
 * Stores a boat's scene object and its controller in one call.
 */
#include "world/BoatData.h"

#include "world/Boat.h"

void BoatData::SetController(engine::Ref<engine::GameObject> boat, engine::Ref<::Boat> controller) {
    BoatObject = boat;
    Boat = controller;
}
