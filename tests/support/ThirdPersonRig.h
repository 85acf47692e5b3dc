#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"

namespace testing_support {

// The third-person character's animator controller from the assets ("ThirdPersonCharacter"): every parameter the
// package and the add-on write, and the states they play ("Idle", "Dead", "Roll", "Clap").
[[nodiscard]] engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController();

}  // namespace testing_support
