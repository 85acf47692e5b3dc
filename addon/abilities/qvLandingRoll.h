#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The landing roll: a roll that catches a fall just before touchdown. Lives on the hero; the motor starts it
// from its air-control step. So far only what the motor reads of it; the roll comes with its own design.
class qvLandingRoll : public qvBehaviour {
public:
    bool isAvailable = true;
    bool isOnAction = false;
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    float maxActionGroundDistance = 2.0f;  // meters above the ground below which a falling hero may roll

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Starts the roll. Placeholder until the roll is designed: it only marks the action on.
    virtual void StartAction();

    static void Describe(engine::TypeTable<qvLandingRoll>& table);
};
