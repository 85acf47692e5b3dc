// What the gameplay scene sets for traffic-car entry, the reward-vehicle spawner and the traffic cars.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

// Used by all four traffic-car rows, so a car with either reference left null is reported under
// its own path.
const std::vector<std::string> kTrafficCarFields{"DummyCar", "NewTrafficCar"};

// The button rows only prove that a Button sits at each path; whether its click is bound is tested
// by the walk over all buttons. Names are compared letter for letter, so "TraficCarEnterButton"
// has to keep the spelling used by the scene and the field.
const testing_support::SceneWiring kWorldWiring{
    "traffic-car entry and reward vehicles",
    {
        {"GamePlay",
         "UIManager",
         "UIManager",
         {"TraficCarEnterButton", "DCCCarEnterButton", "DCCCarExitButton", "DCC_Camera", "DCC_Canvas"}},
        {"GamePlay", "GamePlay", "PlayerSkinsHandler", {"PlayerTouchPad", "VehicleTouchPad"}},
        {"GamePlay", "VehicleSpawner", "VehicleSpawner", {"vehiclePrefab"}},
        {"GamePlay", "TrafficCar0", "TrafficCarSpawner", kTrafficCarFields},
        {"GamePlay", "TrafficCar1", "TrafficCarSpawner", kTrafficCarFields},
        {"GamePlay", "TrafficCar2", "TrafficCarSpawner", kTrafficCarFields},
        {"GamePlay", "TrafficCar3", "TrafficCarSpawner", kTrafficCarFields},
        {"GamePlay", "CarEntryCanvas/TraficCarEnterButton", "Button", {}},
        {"GamePlay", "CarEntryCanvas/DCCCarEnterButton", "Button", {}},
        {"GamePlay", "CarEntryCanvas/DCCCarExitButton", "Button", {}},
    }};

}  // namespace
