#include "tests/support/ThirdPersonRig.h"

#include "engine/core/Assets.h"

#include <gtest/gtest.h>

namespace testing_support {

engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController() {
    engine::Ref<engine::AnimatorController> controller =
        engine::Assets::Find<engine::AnimatorController>("ThirdPersonCharacter");
    EXPECT_TRUE(controller.IsValid()) << "assets/animators/ThirdPersonCharacter.json did not load";
    return controller;
}

}  // namespace testing_support
