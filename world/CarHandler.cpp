#include "world/CarHandler.h"

#include "engine/core/GameObject.h"

using namespace engine;

void CarHandler::Describe(TypeTable<CarHandler>& table) {
    table.Field("TankBool", &CarHandler::TankBool);
    table.Field("BoatBool", &CarHandler::BoatBool);
    table.Field("EnableWeapon", &CarHandler::EnableWeapon);
    table.Field("EnableCollision", &CarHandler::EnableCollision);
    table.Field("BoatParticle", &CarHandler::BoatParticle);
}
