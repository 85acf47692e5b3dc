#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}

// A tornado standing in the street. Every frame it catches the traffic cars within its pull radius and runs one
// routine per caught car: the car is drawn to the centre and lifted, whirled about the centre while it rises to
// a growing height, then thrown outward. A caught car stops driving for good. Lives on the tornado object; no
// other code calls it.
class TornadoAbility final : public engine::Behaviour {
public:
    // Within this distance of the centre (meters) a car's approach ends and its whirl begins.
    static constexpr float kWhirlStartDistance = 1.0f;

    float pullRadius = 10.0f;  // meters
    float pullForce = 10.0f;   // toward the centre, and toward the rising spin point
    float liftForce = 5.0f;    // upward, while a car approaches
    float spinForce = 100.0f;
    float spinDuration = 3.0f;  // seconds of the whirl
    float maxHeight = 20.0f;    // meters above the centre at the end of the whirl
    float pushForce = 50.0f;    // impulse of the final throw, newton seconds
    std::string TrafficCarTag = "TrafficCar";
    engine::AnimationCurve radiusCurve;  // scene data; the whirl's path does not follow it
    // Cars whose routine is running; a car in here is not caught again.
    std::vector<engine::Ref<engine::Rigidbody>> vehicles;

    void PullVehicles();
    engine::Routine HandleVehicle(engine::Ref<engine::Rigidbody> vehicle);

    [[nodiscard]] bool IsHandling(engine::Ref<engine::Rigidbody> vehicle) const;

    static void Describe(engine::TypeTable<TornadoAbility>& table);

protected:
    void Update() override;

private:
    void ForgetVehicle(engine::Ref<engine::Rigidbody> vehicle);
};
