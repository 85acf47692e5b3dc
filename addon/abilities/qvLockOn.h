#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The lock-on: picks a target from the scene's target registry. Lives on the hero. So far only what the motor
// reads of it; the registry and the picking come with their own design.
class qvLockOn : public qvBehaviour {
public:
    // Set by the ability's start routine once what it needs is there; until that routine is built the ability
    // stays unavailable, so placing it on the hero changes nothing.
    bool isAvailable = false;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // True while the target registry has a current target. Until the registry exists there is never one.
    [[nodiscard]] virtual bool HasTarget() const;

    static void Describe(engine::TypeTable<qvLockOn>& table);
};
