#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/ShooterAI.h"

#include <string_view>

class vShooterWeapon;

// The add-on's shooter AI layer: the gun's aim goes up only once the upper-body aiming pose has played half way
// (raising the gun's aim events), reloading and equipping follow the animator's state tags, the arms-only layer
// holds the gun while not aiming, and the shooting rhythm can be changed for a while and put back.
class qvControlAIShooter : public ShooterAI {
public:
    float oldMinTimeShooting = 0.0f;
    float oldMaxTimeShooting = 0.0f;
    float oldMinShotWaiting = 0.0f;
    float oldMaxShotWaiting = 0.0f;

    // Saves the four shooting values, then sets them.
    void ChangeShootingFrequency(float minShooting, float maxShooting, float minWaiting, float maxWaiting);
    // Puts the saved values back.
    void RestoreShootingFrequency();

    // The layer the arms-only weight has reached (0..1).
    [[nodiscard]] float GetArmsOnlyWeight() const { return armsOnlyWeight_; }

    static void Describe(engine::TypeTable<qvControlAIShooter>& table);

protected:
    void UpdateShooterAnimator() override;
    void CheckCanAiming() override;

private:
    [[nodiscard]] bool HasStateTag(std::string_view tag) const;
    void LowerAim(vShooterWeapon* weapon);

    float armsOnlyWeight_ = 0.0f;
};
