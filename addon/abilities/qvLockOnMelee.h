#pragma once

#include "addon/abilities/qvLockOn.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class MeleeManager;
class vThirdPersonCamera;
class qvMeleeCombatInput;

// The lock-on of a melee fighter: while a melee attack runs and the registry has a current target, the camera
// keeps turned toward the target's character and the hero turns to face it at once (not while riding the
// motorcycle); between attacks the camera is free. Lives on the hero with the melee input and manager.
class qvLockOnMelee : public qvLockOn {
public:
    bool rotateTowardsTarget = true;
    float lockCameraSpeed = 5.0f;                      // per second: how fast the camera turns toward the target
    engine::Ref<qvMeleeCombatInput> meleeCombatInput;  // the owner's input, when it is a melee input
    engine::Ref<MeleeManager> meleeManager;

    // A melee manager with a weapon shown in either hand.
    [[nodiscard]] bool HasWeapon() const override;

    static void Describe(engine::TypeTable<qvLockOnMelee>& table);

protected:
    // While the owner's input is enabled: the lock-on's frame (search, lock or switch the target), then the
    // follow when rotateTowardsTarget.
    void Update() override;
    engine::Routine StartStepRoutine() override;

    // The owner's input is there and enabled.
    [[nodiscard]] virtual bool IsInputEnabled() const;
    // Turns toward the current target after this frame's lock or switch.
    virtual void FollowTarget();
    // The third-person camera the lock turns.
    [[nodiscard]] vThirdPersonCamera* FindCamera() const;

private:
    void FollowTargetWhileAttacking();
};
