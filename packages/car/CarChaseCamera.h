#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The car controller package's chase camera: sits behind and above `playerCar` and looks at it, further back
// while the car reverses. Lives on the car camera object, which is switched on only while driving; each car can
// write its own distances into it on entry. Follows in the late step, after the car has moved.
class CarChaseCamera final : public engine::Behaviour {
public:
    // Meters per second backwards from which the camera takes reverseDistance.
    static constexpr float kReverseSpeed = 1.0f;

    engine::Ref<engine::Transform> playerCar;
    float distance = 6.0f;         // meters behind the car
    float reverseDistance = 6.0f;  // meters behind the car while it reverses
    float defaultDistance = 6.0f;  // meters; what distance goes back to
    float height = 2.0f;           // meters above the car's root
    float pitchAngle = 5.0f;       // degrees the view tilts down beyond looking at the car
    float verticalOffset = 1.0f;   // meters above the car's root that the camera looks at
    float followSpeed = 8.0f;      // per second: how fast the camera closes on its place; 0 snaps

    void SetTarget(engine::Ref<engine::Transform> car);
    // Straight to its place behind the car, without easing (on entering a car).
    void SnapToTarget();

    static void Describe(engine::TypeTable<CarChaseCamera>& table);

protected:
    void LateUpdate() override;

private:
    void Follow(float share);
};
