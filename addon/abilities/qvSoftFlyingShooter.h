#pragma once

#include "addon/abilities/qvSoftFlying.h"

class ShooterManager;
class ThrowManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;
namespace engine {
class GameObject;
}

// Flight for a hero with guns: the guns go away, the throwables and the aim canvas are switched off, and the
// shooter and melee buttons are locked while flying.
class qvSoftFlyingShooter : public qvSoftFlying {
public:
    bool lockShooterWeapon = true;  // hide a drawn gun and lock its draw button for the flight

    engine::Ref<qvShooterMeleeInput> shooterMeleeInput;  // the hero's input when it is a shooter input
    engine::Ref<ShooterManager> shooterManager;
    engine::Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    engine::Ref<ThrowManager> throwManager;     // found among the children
    engine::Ref<engine::GameObject> aimCanvas;  // the scene's, else the first canvas among the children

    // A gun in either hand, shown.
    [[nodiscard]] virtual bool HasWeapon() const;
    void EnterActionState(bool fromGround) override;
    void ExitActionState() override;

    static void Describe(engine::TypeTable<qvSoftFlyingShooter>& table);

protected:
    void Update() override;
    engine::Routine StartAbilityRoutine() override;

private:
    void SetThrowAndAimShown(bool shown);
};
