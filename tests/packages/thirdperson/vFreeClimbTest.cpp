/*
 * Puts a hero in front of a tagged block and checks when a climb starts, how it moves along the
 * wall and how it ends. A press of the action button starts the climb, after which the stick moves
 * the body along the wall. The climb ends over the top ledge or by Interrupt, and in both cases
 * the controller must get the body back.
 */
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/ItemList.h"
#include "packages/thirdperson/vShooterWeapon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ShooterRig.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

// A block 4 m high whose near face is the plane z = 1, and a hero before it facing it.
class vFreeClimbTest : public EngineFixture {
protected:
    vFreeClimbTest() : list_(MakeItemList(MakeGunTemplate(MakeBulletTemplate(), 300.0f, 12).GetGameObject())) {
        MakeGroundPlane();
        block_ = &GameObject::Create("Block");
        // Centred at (0, 2, 2) with size (6, 4, 2), the block spans x from -3 to 3, y from 0 to 4
        // and z from 1 to 3. The hero at z = 0.3 stands 0.7 m from its face.
        block_->GetTransform().SetPosition(Vector3(0.0f, 2.0f, 2.0f));
        block_->AddComponent<BoxCollider>().SetSize(Vector3(6.0f, 4.0f, 2.0f));
        block_->SetTag("FreeClimb");
        hero_ = &MakeArmedHero(Vector3(0.0f, 0.0f, 0.3f), list_);
        climb_ = hero_->GetComponent<qvFreeClimb>();
        controller_ = hero_->GetComponent<qvThirdPersonController>();
        RunFor(0.5);
    }

    // Input state is static, so a stick left pushed would carry over into the next test.
    ~vFreeClimbTest() override {
        CrossPlatformInputManager::SetAxisZero("Vertical");
        CrossPlatformInputManager::SetAxisZero("Horizontal");
        CrossPlatformInputManager::SetButtonUp("A");
    }

    [[nodiscard]] Vector3 Feet() const { return hero_->GetTransform().GetPosition(); }

    ItemList& list_;
    GameObject* block_ = nullptr;
    GameObject* hero_ = nullptr;
    qvFreeClimb* climb_ = nullptr;
    qvThirdPersonController* controller_ = nullptr;
};

TEST_F(vFreeClimbTest, AClimbableWallIsClimbedAndLeftOverItsTopLedge) {
    PressVirtualButton(GetEngine(), "A");
    ASSERT_TRUE(climb_->IsHoldingOn());
    EXPECT_TRUE(controller_->IsVFreeClimbOnAction());
    EXPECT_NEAR(Feet().z, 1.0f - climb_->wallOffset, 1e-3f) << "held at its distance from the wall";

    CrossPlatformInputManager::SetAxis("Horizontal", 1.0f);
    RunFor(0.5);
    CrossPlatformInputManager::SetAxisZero("Horizontal");
    EXPECT_NEAR(Feet().x, 0.5f, 0.05f) << "sideways along the wall at 1 m/s";

    // The hands go from 1.2 m to the top at 4 m, then over the ledge.
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    // The hands have 2.8 m to go. The loop stops at the frame in which the hold ends, and the cap
    // of 240 frames keeps a stuck climb from running forever.
    for (int frame = 0; frame < 240 && climb_->IsHoldingOn(); ++frame) {
        Tick();
    }
    // The stick is let go before the half second on top, so that the hero does not walk on across
    // the block, which is 2 m deep.
    CrossPlatformInputManager::SetAxisZero("Vertical");

    EXPECT_FALSE(climb_->IsHoldingOn());
    EXPECT_FALSE(controller_->customAction);
    RunFor(0.5);
    EXPECT_NEAR(Feet().y, 4.0f, 0.05f) << "standing on top";
    EXPECT_GT(Feet().z, 1.0f);
}

TEST_F(vFreeClimbTest, AWallWithoutTheClimbableTagIsNotClimbed) {
    // Place and button are the same as in the climb above, so the tag alone makes the difference.
    block_->SetTag("Untagged");
    PressVirtualButton(GetEngine(), "A");
    EXPECT_FALSE(climb_->IsHoldingOn());
    EXPECT_FALSE(controller_->customAction);
}

TEST_F(vFreeClimbTest, AnInterruptedClimbGivesTheBodyBack) {
    PressVirtualButton(GetEngine(), "A");
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(1.0);
    CrossPlatformInputManager::SetAxisZero("Vertical");
    // The feet must be well off the ground first, or the fall after the interruption would prove
    // nothing.
    ASSERT_GT(Feet().y, 0.8f);

    climb_->Interrupt();
    RunFor(1.5);

    EXPECT_FALSE(controller_->customAction);
    EXPECT_TRUE(hero_->GetComponent<Rigidbody>()->GetUseGravity());
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f) << "fell back to the ground";
}

}  // namespace
