#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The hero's ability to ride the add-on's motorcycle. Lives on the hero. So far only what the motor, the input
// and the motorcycle read of it: availability, the ride flag, the rider state and the ways off the motorcycle.
class qvMotorcycleRider : public qvBehaviour {
public:
    // Shown to the animator as "RiderState"; 1 is never set.
    enum class MotorcycleRidingState { None = 0, GetOn = 2, Riding = 3, GetOff = 4 };

    bool isAvailable = true;
    bool isOnAction = false;  // on the motorcycle
    MotorcycleRidingState riderState = MotorcycleRidingState::None;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Puts the rider off the motorcycle at once.
    virtual void ExitByForce(bool byDamage);
    // Starts getting off (by ragdoll: straight to on foot).
    virtual void ExitEntry(bool byRagdoll);
    // Ends the ride: on foot, controls back.
    virtual void ExitActionState(bool byRagdoll);

    static void Describe(engine::TypeTable<qvMotorcycleRider>& table);
};
