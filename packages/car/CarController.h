#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A drivable car of the car controller package. Lives on the car's root. Disabled, or with canControl off, it
// ignores the player's input; the engine can be started and killed.
class CarController final : public engine::Behaviour {
public:
    bool canControl = true;       // takes the player's input
    bool engineRunning = false;

    void StartEngine();
    void KillEngine();

    static void Describe(engine::TypeTable<CarController>& table);
};
