#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The grappling hook: thrown at a target, then carries the hero to it. Lives on the hero. So far only what the
// motor and the other abilities read of it; the throw and the move come with the hook's own design.
class qvGrapplingHook : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;      // thrown or moving
    bool isOnMoveAction = false;  // the hero is being carried
    bool noDamageOnAction = true;            // while carried
    bool noActiveRagdollWhileAction = true;  // while carried
    bool allowFromWallRun = false;  // a throw may take over from a running wall run

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends the hook at once.
    virtual void Interrupt();
    // As the hook takes over: ends a running wall run when allowFromWallRun is set.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvGrapplingHook>& table);
};
