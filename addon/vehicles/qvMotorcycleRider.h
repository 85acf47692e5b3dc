#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The hero's ability to ride the add-on's motorcycle. Lives on the hero. So far only what the motor, the input
// and the motorcycle read of it: availability, the ride flag, the rider state and the ways off the motorcycle.
class qvMotorcycleRider : public qvBehaviour {
public:
    // Shown to the animator as "RiderState"; 1 is never set.
    enum class MotorcycleRidingState { None = 0, GetOn = 2, Riding = 3, GetOff = 4 };

    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;  // on the motorcycle
    bool allowFromWallRun = false;  // mounting may end a running wall run
    MotorcycleRidingState riderState = MotorcycleRidingState::None;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Puts the rider off the motorcycle at once.
    virtual void ExitByForce(bool byDamage);
    // Starts getting off (by ragdoll: straight to on foot).
    virtual void ExitEntry(bool byRagdoll);
    // Ends the ride: on foot, controls back.
    virtual void ExitActionState(bool byRagdoll);
    // As a ride starts: ends a running hook, and a running wall run when allowFromWallRun is set.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvMotorcycleRider>& table);
};
