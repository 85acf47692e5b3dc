#pragma once

#include "addon/abilities/qvLockOnMelee.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class ShooterManager;
class qvShooterMeleeInput;

// The lock-on of a gunfighter: the melee lock-on's rules, and while the hero aims with a current target the
// camera keeps turned toward the target's character root (the hero itself is not turned); when not aiming the
// camera is free. Lives on the hero with the shooter-melee input and the shooter manager.
class qvLockOnShooter final : public qvLockOnMelee {
public:
    engine::Ref<qvShooterMeleeInput> shooterMeleeInput;  // the owner's input, when it is a shooter-melee input
    engine::Ref<ShooterManager> shooterManager;

    // A gun shown in either hand, else the melee rule.
    [[nodiscard]] bool HasWeapon() const override;

    static void Describe(engine::TypeTable<qvLockOnShooter>& table);

protected:
    engine::Routine StartStepRoutine() override;
    // The shooter-melee input, and the melee rule.
    [[nodiscard]] bool IsInputEnabled() const override;
    // The melee follow, then the follow while aiming.
    void FollowTarget() override;

private:
    void FollowTargetWhileAiming();
};
