#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The landing roll: a roll that catches a fall just before touchdown. Lives on the hero; the motor starts it
// from its air-control step. So far only what the motor reads of it; the roll comes with its own design.
class qvLandingRoll : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    float maxActionGroundDistance = 2.5f;  // meters above the ground below which a falling hero may roll

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Starts the roll. Placeholder until the roll is designed: it only marks the action on.
    virtual void StartAction();
    // As the roll takes over: a running wall run always ends.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvLandingRoll>& table);
};
