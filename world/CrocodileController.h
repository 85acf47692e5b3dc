#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Swims the player's crocodile or shark from the virtual axes "Horizontal" (turn) and "Vertical" (forward and
// back) that the on-screen stick writes. Lives on the creature object the hub activates.
class CrocodileController final : public engine::Behaviour {
public:
    float swimSpeed = 4.0f;   // meters per second at full stick
    float turnSpeed = 90.0f;  // degrees per second at full stick

    static void Describe(engine::TypeTable<CrocodileController>& table);

protected:
    void Update() override;
};
