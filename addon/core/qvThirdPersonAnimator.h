#pragma once

#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vThirdPersonAnimator.h"

// The add-on's animator layer: re-registers the state watcher whenever the character is enabled again (the
// package only does it at start), resets every locomotion parameter for riders taking over the body, and plays
// the death animation only for a character that is really dead.
class qvThirdPersonAnimator : public vThirdPersonAnimator {
public:
    // "IsSprinting", "IsSliding", "IsCrouching" false, "IsGrounded" true, the ground distance and input floats 0.
    void ResetInputAnimatorParameters() override;
    void DeadAnimation() override;

    static void Describe(engine::TypeTable<qvThirdPersonAnimator>& table);

protected:
    void OnEnable() override;
};
