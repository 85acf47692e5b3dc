#pragma once

#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

enum class InputAxisType { KeyOrMouseButton = 0, MouseMovement = 1, JoystickAxis = 2 };

// One entry of the input axis table. Several entries may share a name (keys and a joystick stick for
// "Horizontal"); reading the name gives whichever of them is pushed furthest.
struct InputAxisSettings {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 0.0f;      // units per second back to 0 once no button is held
    float dead = 0.0f;         // values closer to 0 than this read as 0
    float sensitivity = 1.0f;  // units per second towards the target for buttons; a factor for movement and sticks
    bool snap = false;         // pressing the opposite direction jumps to 0 first
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    int axis = 0;  // movement: 0 x, 1 y, 2 scroll wheel; sticks: the stick axis number
};

}  // namespace engine
