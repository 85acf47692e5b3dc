#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}

// A follow camera for a car that trails along the car's smoothed direction of travel rather than its nose, widens
// its view with speed and comes in front of whatever stands between it and the car. Lives on a camera object;
// `target`'s root carries the car's rigid body.
class CarCamera final : public engine::Behaviour {
public:
    static constexpr float kSpeedForWidestView = 70.0f;  // meters per second
    static constexpr float kBaseFieldOfView = 55.0f;     // degrees
    static constexpr float kExtraFieldOfView = 17.0f;    // degrees at full speed
    static constexpr float kTrailDistance = 17.5f;       // meters, less the speed share

    engine::Ref<engine::Transform> target;
    float height = 1.0f;
    float positionDamping = 13.0f;
    float velocityDamping = 13.0f;
    float distance = 20.0f;
    engine::LayerMask ignoreLayers{~0};
    engine::LayerMask raycastLayers;
    engine::Vector3 prevVelocity;
    engine::Vector3 currentVelocity;
    engine::RaycastHit hit;

    static void Describe(engine::TypeTable<CarCamera>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    [[nodiscard]] engine::Vector3 GetTargetVelocity() const;
};
