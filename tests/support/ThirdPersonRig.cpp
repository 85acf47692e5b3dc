/*
 * Supplies the animator controller, the ground and the character body for third-person tests.
 * Ground level and the character's origin agree, so a character made with its feet at y = 0 stands
 * on the plane.
 */
#include "tests/support/ThirdPersonRig.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace testing_support {

engine::Ref<engine::AnimatorController> MakeThirdPersonAnimatorController() {
    engine::Ref<engine::AnimatorController> controller =
        engine::Assets::Find<engine::AnimatorController>("ThirdPersonCharacter");
    // A failed load marks the test as failed but does not stop it; the caller still gets the
    // invalid reference.
    EXPECT_TRUE(controller.IsValid()) << "assets/animators/ThirdPersonCharacter.json did not load";
    return controller;
}

engine::GameObject& MakeGroundPlane(float halfSize) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // The box is 1 m thick, so a centre at -0.5 makes it span y from -1 to 0.
    ground.GetTransform().SetPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3(halfSize * 2.0f, 1.0f, halfSize * 2.0f));
    return ground;
}

engine::GameObject& MakeCapsuleCharacter(const char* name, engine::Vector3 feet) {
    engine::GameObject& character = engine::GameObject::CreateInactive(name);
    character.GetTransform().SetPosition(feet);
    character.AddComponent<engine::Rigidbody>().SetMass(70.0f);
    engine::CapsuleCollider& capsule = character.AddComponent<engine::CapsuleCollider>();
    // With a height of 2, a centre 1 m up spans 0 to 2 above the feet.
    capsule.SetCenter(engine::Vector3(0.0f, 1.0f, 0.0f));
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.3f);
    return character;
}

}  // namespace testing_support
