#pragma once

#include "addon/abilities/AbilityPickup.h"
#include "addon/abilities/qvGrapplingHook.h"
#include "engine/core/TypeTable.h"

// A pick-up that adds hooks to the hero's grappling hook, up to its maximum.
class qvGrapplingHookCollectable final
    : public AbilityPickup<qvGrapplingHook, &qvGrapplingHook::hookAmount, &qvGrapplingHook::hookMaxAmount> {
public:
    void CollectGrapplingHook() { Collect(); }

    static void Describe(engine::TypeTable<qvGrapplingHookCollectable>& table);
};
