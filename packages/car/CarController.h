#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A drivable car of the car controller package. Lives on the car's root. Disabled, or with canControl off, it
// ignores the player's input; the engine can be started and killed.
class CarController final : public engine::Behaviour {
public:
    bool canControl = true;       // takes the player's input
    bool engineRunning = false;
    float maxspeed = 120.0f;   // km/h forward
    float steerAngle = 35.0f;  // degrees at full steering

    void StartEngine();
    void KillEngine();
    // Puts the car back on its wheels where it stands: lifted a little, level, facing the way it faced, still.
    void ResetCar();

    static void Describe(engine::TypeTable<CarController>& table);
};
