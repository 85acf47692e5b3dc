#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

// A wandering prop: walks straight to a random point within wanderRadius of where it stands, then picks the next.
class CircularMovement final : public engine::Behaviour {
public:
    static constexpr float kArriveDistance = 0.1f;  // meters

    float wanderRadius = 10.0f;
    float speed = 3.0f;  // meters per second
    float directionChangeInterval = 2.0f;
    engine::Vector3 targetPosition;

    [[nodiscard]] engine::Vector3 ClampPositionToBounds(engine::Vector3 position) const { return position; }

    static void Describe(engine::TypeTable<CircularMovement>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseTarget();
};
