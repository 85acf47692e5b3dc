#pragma once

#include "addon/vehicles/qvMotorcycleRiderMelee.h"

class ShooterManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

// The motorcycle rider of a hero with guns and melee: adds the vehicle weapon mode, a toggle that hands the fire
// buttons from the hero's guns to the motorcycle's gun and rocket launchers, and fires those while the buttons
// are held. The hub sets isVehicleWeaponMode when the hero mounts.
class qvMotorcycleRiderShooter : public qvMotorcycleRiderMelee {
public:
    InputBinding toggleWeaponInput{"CapsLock", "", ""};
    InputBinding gunInput{"Mouse0", "", ""};     // held: fire the motorcycle's gun
    InputBinding rocketInput{"Mouse1", "", ""};  // held: fire its rockets
    bool isVehicleWeaponMode = false;            // the fire buttons go to the motorcycle; survives getting off
    bool useHipFireOnRiding = true;              // hand guns fire from the hip while riding
    engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
    engine::Ref<ShooterManager> shooterManager;
    engine::Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    bool oldUseLeftIK = false;
    bool oldUseRightIK = false;
    bool oldHipFireShot = false;

    [[nodiscard]] bool HasWeapon() const override;
    [[nodiscard]] bool HasLeftHandWeapon() const override;
    [[nodiscard]] bool HasRightHandWeapon() const override;
    void EnterActionState() override;
    void ExitActionState(bool byRagdoll) override;
    virtual void ToggleWeaponInput();
    virtual void GunLaunchInput();
    virtual void RocketLaunchInput();

    static void Describe(engine::TypeTable<qvMotorcycleRiderShooter>& table);

protected:
    void Update() override;
    void OnAnimatorIK(int layer) override;
    engine::Routine StartUpRoutine() override;

private:
    [[nodiscard]] bool CanUseVehicleWeapons() const;
};
