#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Running along walls, with wall jumps. Lives on the hero. So far only what the motor, the input and the other
// abilities read of it; the run comes with its own design.
class qvWallRun : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;
    bool allowFromGrapplingHook = false;  // a wall run may cut a running hook
    bool allowFromGrapplingRope = false;  // a wall run may cut a running rope

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Offered the jump press first; true when the wall run used it (a wall jump). Never, until the run exists.
    virtual bool JumpInput();
    // True when a wall run could start now.
    [[nodiscard]] virtual bool WallRunStartCondition() const;
    // Ends a running wall run.
    virtual void ExitActionState(bool triggeredByJoystick);
    // As the wall run takes over: ends a running hook or rope when allowed.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvWallRun>& table);
};
