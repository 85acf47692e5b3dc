/*
 * Spins the object about one chosen local axis by adding up an angle each frame and writing it
 * over the rest pose stored at start. Speed comes in through SetRotarSpeed, which Describe also
 * uses for its property.
 */
#include "world/HeliRotorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

using namespace engine;

void HeliRotorController::Start() {
    OriginalRotate = GetTransform().GetLocalEulerAngles();
}

void HeliRotorController::Update() {
    // Wrapping keeps the angle small over long flights: 350 + 20 becomes 10.
    rotateDegree = std::fmod(rotateDegree + rotarSpeed_ * Time::deltaTime(), 360.0f);
    Vector3 angles = OriginalRotate;
    switch (RotateAxis) {
        // The running angle replaces the rest angle on this axis instead of adding to it; the
        // other two keep their start values.
        case Axis::X: angles.x = rotateDegree; break;
        case Axis::Y: angles.y = rotateDegree; break;
        case Axis::Z: angles.z = rotateDegree; break;
    }
    GetTransform().SetLocalEulerAngles(angles);
}

void HeliRotorController::SetRotarSpeed(float value) {
    // The lower bound of 0 rules out spinning backwards.
    rotarSpeed_ = Mathf::Clamp(value, 0.0f, kMaxRotarSpeed);
}

void HeliRotorController::Describe(TypeTable<HeliRotorController>& table) {
    table.Field("RotateAxis", &HeliRotorController::RotateAxis);
    table.Property("RotarSpeed", &HeliRotorController::GetRotarSpeed, &HeliRotorController::SetRotarSpeed);
    table.Field("rotateDegree", &HeliRotorController::rotateDegree);
    table.Field("OriginalRotate", &HeliRotorController::OriginalRotate);
}
