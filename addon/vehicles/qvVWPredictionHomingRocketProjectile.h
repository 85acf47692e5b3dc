#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvFloatOrigin.h"
#include "addon/vehicles/qvVWRocketProjectile.h"

namespace engine {
class Rigidbody;
}

// Steers toward where the target's body will be, with a weaving sideways offset. The look-ahead and the weave
// fade in with distance over predictionDistance: full far out, nothing within its minimum.
class qvVWPredictionHomingRocketProjectile : public qvVWRocketProjectile {
public:
    qvFloatMinMax predictionDistance{5.0f, 100.0f, 0.0f};  // current: this step's 0-to-1 factor
    qvFloatOrigin predictionTime{5.0f, 0.0f};              // origin: look-ahead at full factor; current: this step's
    float deviationSpeed = 1.0f;                           // radians per second of game time
    float deviationAmount = 35.0f;                         // meters at full factor
    float homingDelay = 0.3f;
    float homingSpeed = 5.0f;
    engine::Ref<engine::Rigidbody> targetRb;
    float homingDelayTimer = 0.0f;
    engine::Vector3 standardPrediction;
    engine::Vector3 deviatedPrediction;

    static void Describe(engine::TypeTable<qvVWPredictionHomingRocketProjectile>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
};
