#pragma once

#include "addon/vehicles/qvVehicleRider.h"

class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// The car rider of a hero with melee combat: melee weapons go away and the melee input stays quiet while aboard.
class qvVehicleRiderMelee : public qvVehicleRider {
public:
    bool hideWeaponsWhenEnter = false;
    engine::Ref<qvMeleeCombatInput> meleeCombatInput;
    engine::Ref<MeleeManager> meleeManager;
    engine::Ref<DrawHideMeleeWeapons> drawHideWeapons;

    void EnterEntry() override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;
    [[nodiscard]] virtual bool HasWeapon() const;

    static void Describe(engine::TypeTable<qvVehicleRiderMelee>& table);

protected:
    void Update() override;
    engine::Routine StartUpRoutine() override;

    void ReleaseMeleeLocks();
};
