#pragma once

#include "addon/vehicles/qvMotorcycleRiderBasic.h"
#include "engine/core/LayerMask.h"

class DrawHideMeleeWeapons;
class MeleeManager;
class qvMeleeCombatInput;

// The motorcycle rider of a hero with melee combat: a hand that holds a weapon leaves its grip, the feet stay on
// the pegs during attacks, and hits do not recoil while riding.
class qvMotorcycleRiderMelee : public qvMotorcycleRiderBasic {
public:
    static constexpr const char* kAttackTag = "Attack";

    engine::Ref<qvMeleeCombatInput> meleeCombatInput;  // the hero's input when it is a melee input
    engine::Ref<MeleeManager> meleeManager;
    engine::Ref<DrawHideMeleeWeapons> drawHideMeleeWeapons;
    engine::LayerMask oldHitRecoilLayer{0};

    [[nodiscard]] bool HasWeapon() const override;
    [[nodiscard]] bool HasLeftHandWeapon() const override;
    [[nodiscard]] bool HasRightHandWeapon() const override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;

    static void Describe(engine::TypeTable<qvMotorcycleRiderMelee>& table);

protected:
    void OnAnimatorIK(int layer) override;
    engine::Routine StartUpRoutine() override;

    // The melee IK step, with the left hand also kept off its grip while `holdLeftHandOff`.
    void PlaceRiderLimbs(bool holdLeftHandOff);
};
