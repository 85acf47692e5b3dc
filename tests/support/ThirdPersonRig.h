#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace testing_support {

// An animator controller with every parameter the third-person character and the add-on write, and the states
// they play ("Idle", "Dead", "Roll", "Clap"). Owned by the asset store of the running engine.
[[nodiscard]] engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController();

}  // namespace testing_support
