#pragma once

#include "addon/core/qvControlAICombat.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class AIShooterManager;

// An AI character that fights with a gun: within attackDistance of its target it strafes, aims and fires bursts
// through its shooter manager, each burst lasting between minTimeShooting and maxTimeShooting seconds and
// followed by a wait between minShotWaiting and maxShotWaiting. It turns to keep the target within aimTurnAngle.
// The hero's powers and limbs hurt it through its take-damage entry. Lives on the character's root.
class ShooterAI : public qvControlAICombat {
public:
    float minTimeShooting = 1.0f;  // seconds a burst lasts, drawn between these
    float maxTimeShooting = 2.0f;
    float minShotWaiting = 1.0f;  // seconds between bursts, drawn between these
    float maxShotWaiting = 2.5f;
    float aimTurnAngle = 30.0f;                    // degrees off the aim before the body turns toward it
    bool lockAimDebug = false;                     // aims without strafing (testing poses)
    engine::Ref<AIShooterManager> shooterManager;  // found at start

    bool isAiming = false;
    bool canAim = false;
    bool isReloading = false;
    bool isEquipping = false;
    bool aimEnabled = false;          // the gun's aim-enable event went out
    float armAlignmentWeight = 1.0f;  // how far the arms have come up to the aim (0..1)

    ShooterAI() { attackDistance = 10.0f; }

    [[nodiscard]] bool CanAttack() const override;
    // Starts a burst and draws the wait after it.
    void Attack() override;
    // Where the shots go: the target's chest.
    [[nodiscard]] engine::Vector3 GetAimPosition() const;

    static void Describe(engine::TypeTable<ShooterAI>& table);

protected:
    void Start() override;
    void UpdateAI() override;
    // The animator's shooting flags and the arms' layer, each frame.
    virtual void UpdateShooterAnimator();
    // Whether the gun may point at the target now, turning the body toward it.
    virtual void CheckCanAiming();

    float burstTimer_ = 0.0f;  // seconds left of the running burst
};
