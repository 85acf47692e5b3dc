#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// The lock-on: picks a target from the scene's target registry. Lives on the hero. So far only what the motor
// reads of it; the registry and the picking come with their own design.
class qvLockOn : public qvBehaviour {
public:
    bool isAvailable = true;

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // True while the target registry has a current target. Until the registry exists there is never one.
    [[nodiscard]] virtual bool HasTarget() const;

    static void Describe(engine::TypeTable<qvLockOn>& table);
};
