#pragma once

#include "addon/vehicles/qvVehicleRiderMelee.h"

#include <string>

class ShooterManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

// The car rider of a hero with guns: keeps the guns quiet while aboard unless allowed, lets the hero aim and
// shoot from the seat with the head turned toward the aim ("RotationMagnitude"), and hands the car's own weapons
// to the hero on a toggle.
class qvVehicleRiderShooter : public qvVehicleRiderMelee {
public:
    static constexpr const char* kRotationMagnitudeParameter = "RotationMagnitude";

    InputBinding toggleWeaponInput{"CapsLock", "", ""};
    bool lockShooterWeaponsOnBoard = false;
    std::string ikAdjustRiding = "CarRiding";
    std::string ikAdjustRidingAiming = "CarRidingAiming";
    bool oldUseLeftIK = false;
    bool oldUseRightIK = false;
    engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
    engine::Ref<ShooterManager> shooterManager;
    engine::Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    bool oldThrowManagerVisible = false;
    int rotationMagnitudeHash = 0;

    qvVehicleRiderShooter();

    [[nodiscard]] virtual float RotationMagnitude() const;
    virtual void SetRotationMagnitude(float value);
    // The point the head looks from: the hero's position raised by the riding capsule's height.
    [[nodiscard]] engine::Vector3 HeadPoint() const;
    [[nodiscard]] bool HasWeapon() const override;
    void EnterEntry() override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;
    virtual void OnIKHandsShooting(engine::Animator& animator);
    virtual void ToggleWeaponInput();
    // The head track's yaw toward its look point, relative to the hero's heading, within the head track's limits.
    virtual void UpdateHeadTrackAngle();

    static void Describe(engine::TypeTable<qvVehicleRiderShooter>& table);

protected:
    void Update() override;
    void OnAnimatorIK(int layer) override;
    engine::Routine StartUpRoutine() override;

private:
    void RestoreShooterState();
    [[nodiscard]] bool IsWeaponInLeftHand() const;
};
