// What the gameplay scene sets for the riders: both heroes carry the motorcycle and car riders, the motorbike its
// entry points and grips, the parked car its door and driver's seat.
#include "tests/support/SceneWiring.h"

namespace {

const testing_support::SceneWiring kRidersWiring{
    "riders",
    {
        {"GamePlay", "Hero0", "qvMotorcycleRiderShooter", {}},
        {"GamePlay", "Hero1", "qvMotorcycleRiderShooter", {}},
        {"GamePlay", "Hero0", "qvVehicleRiderShooter", {}},
        {"GamePlay", "Hero1", "qvVehicleRiderShooter", {}},
        {"GamePlay", "Hero0", "qvDrawHideShooterWeapons", {}},
        {"GamePlay", "Hero1", "qvDrawHideShooterWeapons", {}},
        {"GamePlay", "Motorbike", "qvVehicleGetOnOff", {"entryPoints"}},
        {"GamePlay", "Motorbike", "qvMotorcycle", {"ikLeftHand", "ikRightHand", "ikLeftFoot", "ikRightFoot"}},
        {"GamePlay", "RiderCar", "qvVehicleAssistant", {"entryList"}},
    }};

}  // namespace
