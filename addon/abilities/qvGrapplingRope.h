#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The grappling (swing) rope: thrown at an anchor, then swings or pulls the hero. Lives on the hero. So far only
// what the motor and the other abilities read of it; the rope itself comes with its own design.
class qvGrapplingRope : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;      // thrown, swinging or pulling
    bool isOnMoveAction = false;  // the hero is being swung or pulled
    bool noDamageOnAction = true;   // while swung or pulled
    bool noRagdollOnAction = true;  // while swung or pulled

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends the rope at once.
    virtual void Interrupt();

    static void Describe(engine::TypeTable<qvGrapplingRope>& table);
};
