#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class TouchJoystick;

// Swims the player's dolphin (or another water animal the scene gives this controller) from the on-screen stick.
// Lives on the animal object the hub activates at its marker.
//
// So far the stick taken at start; swimming, diving, boosting and jumping arrive with the water animals work.
class DolphinController final : public engine::Behaviour {
public:
    engine::Ref<TouchJoystick> joystick;  // the scene's stick, taken at start; the animal reads the virtual axes

    static void Describe(engine::TypeTable<DolphinController>& table);

protected:
    void Start() override;
};
