#pragma once

#include "addon/core/qvControlAICombat.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class MeleeManager;

// An AI character that fights hand to hand with the melee manager on its root: an attack sets the animator's
// "WeakAttack" trigger under the weapon's attack id, and the attack animation's events open the manager's hit
// window (OnEnableAttack, OnDisableAttack). The hero's powers and limbs hurt it through its take-damage entry.
class MeleeAI : public qvControlAICombat {
public:
    engine::Ref<MeleeManager> meleeManager;  // found at start

    [[nodiscard]] bool CanAttack() const override;
    void Attack() override;

    static void Describe(engine::TypeTable<MeleeAI>& table);

protected:
    void Start() override;
    void UpdateAI() override;
};
