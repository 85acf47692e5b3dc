#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

// Spins a rotor mesh about one of its local axes at RotarSpeed degrees per second. Lives on the rotor object of a
// helicopter; the helicopter sets the speed every frame.
class HeliRotorController final : public engine::Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static constexpr float kMaxRotarSpeed = 3000.0f;  // degrees per second

    Axis RotateAxis = Axis::Y;
    float rotateDegree = 0.0f;       // current angle, 0..360
    engine::Vector3 OriginalRotate;  // local Euler angles at start

    // Clamped to 0..kMaxRotarSpeed on write.
    [[nodiscard]] float GetRotarSpeed() const { return rotarSpeed_; }
    void SetRotarSpeed(float value);

    static void Describe(engine::TypeTable<HeliRotorController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    float rotarSpeed_ = 0.0f;
};
