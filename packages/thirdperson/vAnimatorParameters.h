/*
 * Gives code integer keys for the animator's parameters, so that calls each frame need not hash or
 * compare text. The values are constexpr and cost nothing at run time.
 */
#pragma once

#include "engine/anim/Animator.h"

// Hashes of the package's animator parameters, computed once from their names. The character's animator
// controller declares these.
struct vAnimatorParameters {
    // The quoted text is what gets hashed, not the constant's name. It has to match the
    // controller's parameter letter for letter; a misspelling still compiles and simply yields a
    // different number.
    static constexpr int InputHorizontal = engine::Animator::StringToHash("InputHorizontal");
    static constexpr int InputVertical = engine::Animator::StringToHash("InputVertical");
    static constexpr int InputMagnitude = engine::Animator::StringToHash("InputMagnitude");
    static constexpr int IsGrounded = engine::Animator::StringToHash("IsGrounded");
    static constexpr int IsStrafing = engine::Animator::StringToHash("IsStrafing");
    static constexpr int IsSprinting = engine::Animator::StringToHash("IsSprinting");
    static constexpr int IsCrouching = engine::Animator::StringToHash("IsCrouching");
    static constexpr int IsSliding = engine::Animator::StringToHash("IsSliding");
    static constexpr int IsDead = engine::Animator::StringToHash("IsDead");
    static constexpr int GroundDistance = engine::Animator::StringToHash("GroundDistance");
    static constexpr int VerticalVelocity = engine::Animator::StringToHash("VerticalVelocity");
    static constexpr int TriggerReaction = engine::Animator::StringToHash("TriggerReaction");
};
