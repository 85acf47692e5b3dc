#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Swimming and diving. Lives on the hero. So far only what the motor and the other abilities read of it; the
// water states come with swimming's own design.
class qvSwimming : public qvBehaviour {
public:
    enum class SwimModeAnimatorState { None = 0, AboveWater = 1, UnderWater = 2 };

    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;
    bool isOnAction = false;
    SwimModeAnimatorState SwimMode = SwimModeAnimatorState::None;  // None while out of the water
    bool allowFromGrapplingHook = false;  // entering the water may cut a running hook
    bool allowFromGrapplingRope = false;  // entering the water may cut a running rope

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends the water state.
    virtual void ExitWater();
    // As swimming takes over: a running wall run and a flight always end; the hook and the rope when allowed.
    virtual void CheckChainedAction();

    static void Describe(engine::TypeTable<qvSwimming>& table);
};
