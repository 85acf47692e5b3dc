#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Flying. Lives on the hero. So far only what the motor and the other abilities read of it; the flight comes
// with its own design.
class qvSoftFlying : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;  // in the air under its own control
    bool allowFromWallRun = false;  // a take-off may end a running wall run

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends a flight; nothing when not flying.
    virtual void ExitActionState();
    // As the flight takes over: ends a running wall run when allowFromWallRun is set.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvSoftFlying>& table);
};
