#pragma once

#include "engine/anim/Animator.h"

// Hashes of the add-on's animator parameters, computed once from their names. Swimming, soft flying, the vehicle
// rider and the controller's ignore-falling flag use them; the hero's animator controllers declare them.
struct qvAnimatorParameters {
    static constexpr int AnimationSpeed = engine::Animator::StringToHash("AnimationSpeed");
    static constexpr int HorizontalInput = engine::Animator::StringToHash("HorizontalInput");
    static constexpr int VerticalInput = engine::Animator::StringToHash("VerticalInput");
    static constexpr int MoveSet_ID = engine::Animator::StringToHash("MoveSet_ID");
    static constexpr int HorizontalVelocity = engine::Animator::StringToHash("HorizontalVelocity");
    static constexpr int IgnoreFalling = engine::Animator::StringToHash("IgnoreFalling");
    static constexpr int IgnoreGravity = engine::Animator::StringToHash("IgnoreGravity");
    static constexpr int FlipAnimation = engine::Animator::StringToHash("FlipAnimation");
};
