#pragma once

#include "engine/core/Ref.h"

class TouchJoystick;

// The scene's on-screen stick for a ridden body's start step (bull, gorilla, dolphin, robot, helicopter). The
// bodies read the virtual axes the stick writes; they keep the stick itself so a missing one shows up in the log
// as soon as a body starts rather than as a body that never moves. Logs "Joystick instance is not found." and
// returns an empty Ref when the scene has no stick.
[[nodiscard]] engine::Ref<TouchJoystick> TakeSceneJoystick();
