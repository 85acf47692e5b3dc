#include "tests/support/ThirdPersonRig.h"

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

namespace {

constexpr std::string_view kThirdPersonController = R"({
  "parameters": [
    {"name": "InputHorizontal", "type": "float"},
    {"name": "InputVertical", "type": "float"},
    {"name": "InputMagnitude", "type": "float"},
    {"name": "GroundDistance", "type": "float"},
    {"name": "VerticalVelocity", "type": "float"},
    {"name": "IsGrounded", "type": "bool", "default": true},
    {"name": "IsStrafing", "type": "bool"},
    {"name": "IsSprinting", "type": "bool"},
    {"name": "IsCrouching", "type": "bool"},
    {"name": "IsSliding", "type": "bool"},
    {"name": "IsDead", "type": "bool"},
    {"name": "TriggerReaction", "type": "trigger"},
    {"name": "IgnoreFalling", "type": "bool"},
    {"name": "IgnoreGravity", "type": "bool"}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "Dead", "length": 2},
      {"name": "Roll", "length": 0.8},
      {"name": "Clap", "length": 1}
    ], "transitions": [
      {"from": "Roll", "to": "Idle", "exitTime": 1, "hasExitTime": true, "duration": 0.1},
      {"from": "Clap", "to": "Idle", "exitTime": 1, "hasExitTime": true, "duration": 0.1}
    ]}
  ]})";

}  // namespace

engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController() {
    std::string error;
    std::unique_ptr<engine::AnimatorController> controller =
        engine::AnimatorControllerLoader::LoadText(kThirdPersonController, "ThirdPersonTest.json", error);
    EXPECT_NE(controller, nullptr) << error;
    if (controller == nullptr) {
        return {};
    }
    return engine::Assets::Add<engine::AnimatorController>("ThirdPersonTest", std::move(controller));
}

}  // namespace testing_support
