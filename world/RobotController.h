#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
}

class TouchJoystick;

// Animates a ridden body (robot, dinosaur, helicopter) and fires its mounted guns. Lives on the body template.
//
// So far what the hub reads and the stick taken at start; the body's animation and firing arrive with the robot
// work.
class RobotController final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> robot;               // the body model; carries the vehicle gun launcher
    std::vector<engine::Ref<engine::GameObject>> guns;   // gun objects; the hub takes entry 0's weapon
    engine::Ref<TouchJoystick> joystick;  // the scene's stick, taken at start; the body reads the virtual axes

    static void Describe(engine::TypeTable<RobotController>& table);

protected:
    void Start() override;
};
