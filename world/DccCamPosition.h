#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A car's (or boat's) own camera distances, written into the car camera when the player gets in. Lives on drivable
// cars and boats; the car entry and the hub's boat spawn call SetCameraValues.
class DccCamPosition final : public engine::Behaviour {
public:
    float Distance = 6.11f;       // meters behind the car, also the camera's default distance
    float RevDistance = 6.11f;    // meters behind while reversing
    float Hight = 1.8f;           // meters up; spelling fixed by design
    float PitchAngle = 2.0f;      // degrees
    float CameraOffSet_Y = 1.3f;  // meters the view aims above the car

    // Writes the values into the UI manager's car camera; nothing without one.
    void SetCameraValues();
    void ResetCameraValues();

    static void Describe(engine::TypeTable<DccCamPosition>& table);
};
