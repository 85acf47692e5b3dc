#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The hero's ability to ride the add-on's motorcycle. Lives on the hero. So far only what the motor and the
// input read of it: availability and the ride flag.
class qvMotorcycleRider : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;  // on the motorcycle
    bool allowFromWallRun = false;  // mounting may end a running wall run

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Puts the rider off the motorcycle at once.
    virtual void ExitByForce(bool byDamage);
    // As a ride starts: ends a running hook, and a running wall run when allowFromWallRun is set.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvMotorcycleRider>& table);
};
