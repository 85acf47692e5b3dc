#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace testing_support {

// The third-person character's animator controller from the assets ("ThirdPersonCharacter"): every parameter the
// package and the add-on write, and the states they play ("Idle", "Dead", "Roll", "Clap").
[[nodiscard]] engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController();

// A static box whose top face is the plane y = 0, `halfSize` meters each way from the origin.
engine::GameObject& MakeGroundPlane(float halfSize = 200.0f);

// An inactive object at `feet` with the body the third-person motor expects: a 70 kg rigid body and a capsule
// 2 m tall and 0.3 m in radius standing on the object's origin. Add the controller layers, then activate it.
engine::GameObject& MakeCapsuleCharacter(const char* name, engine::Vector3 feet);

}  // namespace testing_support
