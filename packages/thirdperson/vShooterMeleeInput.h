#pragma once

#include "addon/core/qvMeleeCombatInput.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/InputBinding.h"

#include <string>

class ShooterManager;

// The shooter-and-melee input: aim, shoot and reload buttons on top of the melee input. Lives on the hero when it
// carries guns; shots go through the shooter manager on the same object, toward what the camera's centre looks
// at while aiming and the way the hero faces from the hip. Riders, swimmers and flyers lock it, and set the hand IK it asks for.
class vShooterMeleeInput : public qvMeleeCombatInput {
public:
    InputBinding aimInput{"Mouse1", "LT", "LT"};
    InputBinding shotInput{"Mouse0", "RT", "Shoot"};
    InputBinding reloadInput{"R", "LB", "Reload"};

    bool isShooting = false;                     // the shot button is held
    bool isAiming = false;                       // aiming with a gun
    bool ignoreIK = false;                       // the hands follow the animation, not the gun's grip
    engine::Ref<ShooterManager> shooterManager;  // found on the same object at start when unset

    // The shooter's own lock: no aiming, shooting or reloading while set.
    void SetLockShooterInput(bool value);
    [[nodiscard]] bool IsShooterInputLocked() const { return lockShooterInput_; }
    [[nodiscard]] bool IsAiming() const { return isAiming; }
    // A named hand pose the IK adjusts to (riding, swimming); empty is the standing default.
    void SetCustomIKAdjustState(const std::string& stateName);
    void ResetCustomIKAdjustState();
    [[nodiscard]] const std::string& GetCustomIKAdjustState() const { return customIKAdjustState_; }
    [[nodiscard]] bool HasCustomIKAdjustState() const { return !customIKAdjustState_.empty(); }
    // Where a shot goes now: what the camera's centre looks at while aiming, else what lies ahead of the hero
    // (at the camera's pitch), through the shooter manager's aim.
    [[nodiscard]] engine::Vector3 GetAimPosition() const;

    static void Describe(engine::TypeTable<vShooterMeleeInput>& table);

protected:
    void Start() override;
    void InputHandle() override;
    virtual void AimInput();
    virtual void ShotInput();
    virtual void ReloadInput();

private:
    bool lockShooterInput_ = false;
    std::string customIKAdjustState_;
};
