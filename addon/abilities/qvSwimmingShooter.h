#pragma once

#include "addon/abilities/qvSwimmingMelee.h"

#include <string>

class ShooterManager;
class ThrowManager;
class qvDrawHideShooterWeapons;
class qvShooterMeleeInput;

// Swimming for a hero with the shooter input: on top of the melee variant, the guns are locked while swimming up
// or down (or while moving, or for the whole swim, by lockWeaponMode), the throwables are put away, an idle
// swimmer aiming turns with the camera, and the hands take a named IK pose per swim pose. Lives on the hero in
// place of qvSwimming.
class qvSwimmingShooter : public qvSwimmingMelee {
public:
    std::string ikAboveWaterIdle = "AboveWaterIdle";
    std::string ikAboveWaterIdleAiming = "AboveWaterIdleAiming";
    std::string ikAboveWaterSwim = "AboveWaterSwim";
    std::string ikAboveWaterSwimAiming = "AboveWaterSwimAiming";
    std::string ikUnderWaterIdle = "UnderWaterIdle";
    std::string ikUnderWaterIdleAiming = "UnderWaterIdleAiming";
    std::string ikUnderWaterSwim = "UnderWaterSwim";
    std::string ikUnderWaterSwimAiming = "UnderWaterSwimAiming";
    std::string ikSwimUpIdle = "SwimUpIdle";
    std::string ikSwimUpAiming = "SwimUpAiming";
    std::string ikSwimDownIdle = "SwimDownIdle";
    std::string ikSwimDownAiming = "SwimDownAiming";
    bool instantAimRotationOnSwimIdle = true;

    std::string currentIKAdjust;  // the IK adjust state last sent
    bool oldThrowManagerVisible = false;

    [[nodiscard]] bool HasWeapon() const override;
    void UpdateRotation() override;
    void SetDrowning() override;
    void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) override;
    void ExitActionState() override;
    // True while a swimmer holding a gun is not aiming: the hands follow the swim, not the grip.
    [[nodiscard]] virtual bool TargetIgnoreIK() const;
    // The IK adjust state of the current swim pose; empty when not swimming with a gun.
    [[nodiscard]] virtual std::string TargetIKAdjust() const;

    static void Describe(engine::TypeTable<qvSwimmingShooter>& table);

protected:
    void SetUp() override;
    void Update() override;

private:
    [[nodiscard]] bool IsAiming() const;

    engine::Ref<qvShooterMeleeInput> shooterMeleeInput;
    engine::Ref<ShooterManager> shooterManager;
    engine::Ref<qvDrawHideShooterWeapons> drawHideShooterWeapons;
    engine::Ref<ThrowManager> throwManager;
};
