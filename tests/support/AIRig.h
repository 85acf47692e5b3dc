#pragma once

#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class GameObject;
}
class WaypointArea;
class qvControlAIMelee;

namespace testing_support {

// AI characters for tests, built in code on the package's parts: the capsule body of the third-person rig, the
// "AIMeleeCharacter" animator (locomotion, a weak attack whose events open the melee manager's window, death), a
// melee AI with a manager and a fist weapon in its right hand, and the state machine controller. Make a ground
// first (MakeGroundPlane).
class AIRig final {
public:
    // An inactive AI character at `feet`; activate it once set up.
    static engine::GameObject& MakeMeleeEnemyInactive(const std::string& name, engine::Vector3 feet);
    // The same, active.
    static qvControlAIMelee& MakeMeleeEnemy(const std::string& name, engine::Vector3 feet);
    // A player stand-in: a capsule with health, tagged "Player", held kinematic where it is put.
    static engine::GameObject& MakePlayer(engine::Vector3 feet, int maxHealth = 100);
    // An area with a waypoint at each of `points`, in order.
    static WaypointArea& MakeWaypointArea(const std::string& name, std::initializer_list<engine::Vector3> points,
                                          float timeToStay = 0.0f);
};

}  // namespace testing_support
