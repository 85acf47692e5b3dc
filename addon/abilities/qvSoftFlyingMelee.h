#pragma once

#include "addon/abilities/qvSoftFlying.h"

class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// Flight for a hero with melee weapons: the weapons go away and the melee buttons are locked while flying.
class qvSoftFlyingMelee : public qvSoftFlying {
public:
    bool lockMeleeWeapon = true;  // hide a drawn weapon and lock its draw button for the flight

    engine::Ref<qvMeleeCombatInput> meleeCombatInput;  // the hero's input when it is a melee input
    engine::Ref<MeleeManager> meleeManager;
    engine::Ref<DrawHideMeleeWeapons> drawHideMeleeWeapons;

    // A melee weapon in either hand, shown.
    [[nodiscard]] virtual bool HasWeapon() const;
    void EnterActionState(bool fromGround) override;
    void ExitActionState() override;

    static void Describe(engine::TypeTable<qvSoftFlyingMelee>& table);

protected:
    void Update() override;
    engine::Routine StartAbilityRoutine() override;
};
