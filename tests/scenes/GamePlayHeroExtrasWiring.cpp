// What the gameplay scene sets for the rope swing, the wall runs and the tornado.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

// Both heroes' SwingingDone rows use this list; the LineRenderer is listed apart, on each hero's
// SwingRope child.
const std::vector<std::string> kSwingFields{"lr", "gunTip", "player", "rb"};
// Shared by the three tornado cars, whose rows differ only in the object name.
const std::vector<std::string> kTornadoCarFields{"DummyCar"};

// TornadoCarDummy is an object of its own, not a child of any of the three cars, and it is the one
// listed with explosionFx. A fourth car would need another TrafficCarSpawner row with
// kTornadoCarFields.
const testing_support::SceneWiring kHeroExtrasWiring{
    "rope swing, wall runs and tornado",
    {
        {"GamePlay", "Hero0", "SwingingDone", kSwingFields},
        {"GamePlay", "Hero1", "SwingingDone", kSwingFields},
        {"GamePlay", "Hero0", "WallRun", {"joystick"}},
        {"GamePlay", "Hero1", "WallRun", {"joystick"}},
        {"GamePlay", "Hero0/SwingRope", "LineRenderer", {}},
        {"GamePlay", "Hero1/SwingRope", "LineRenderer", {}},
        {"GamePlay", "SwingTower", "BoxCollider", {}},
        {"GamePlay", "RunWall", "BoxCollider", {}},
        {"GamePlay", "WallClimber", "PlayerWallRun", {}},
        {"GamePlay", "Tornado", "TornadoAbility", {}},
        {"GamePlay", "TornadoCar1", "TrafficCarSpawner", kTornadoCarFields},
        {"GamePlay", "TornadoCar2", "TrafficCarSpawner", kTornadoCarFields},
        {"GamePlay", "TornadoCar3", "TrafficCarSpawner", kTornadoCarFields},
        {"GamePlay", "TornadoCarDummy", "qvVWDeadExplosion", {"explosionFx"}},
    }};

}  // namespace
