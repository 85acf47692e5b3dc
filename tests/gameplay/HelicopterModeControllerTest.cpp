/*
 * Exercises the destruction effect and the exit of HelicopterModeController on objects made by
 * hand, with no scene loaded. The effect's copy is found by tag and followed until it expires, and
 * the refusals are read from the log.
 */
#include "gameplay/HelicopterModeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using HelicopterModeControllerTest = testing_support::EngineFixture;

TEST_F(HelicopterModeControllerTest, DestroyParticlePutsAnEffectAboveTheVehicleForTwoSeconds) {
    GameObject& effect = GameObject::Create("Blast");
    // The copy carries the tag of its source, so the search after the call finds both objects.
    effect.SetTag("Finish");
    // The source stands far from the vehicle, so the expected position can come only from the
    // placement: the vehicle's y of 1 plus 4 gives 5.
    effect.GetTransform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    HelicopterModeController& mode = GameObject::Create("Mode").AddComponent<HelicopterModeController>();
    mode.destructionEffect = {Ref<GameObject>(effect)};
    GameObject& vehicle = GameObject::Create("Van");
    vehicle.GetTransform().SetPosition(Vector3(3.0f, 1.0f, -2.0f));

    mode.DestroyParticle(Ref<GameObject>(vehicle));

    std::vector<GameObject*> blasts = GameObject::FindGameObjectsWithTag("Finish");
    ASSERT_EQ(blasts.size(), 2u);
    // Either order of the search result is accepted; the copy is the one that is not the source.
    GameObject* copy = blasts[0] == &effect ? blasts[1] : blasts[0];
    // The copy is going to be destroyed, so its end is observed through a Ref and not through the
    // raw pointer.
    const Ref<GameObject> copyRef(copy);
    EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(3.0f, 5.0f, -2.0f));
    // The two waits bracket the two-second life: the copy is there at 1.9 s and gone at 2.1 s.
    RunFor(1.9);
    EXPECT_TRUE(copyRef.IsValid());
    RunFor(0.2);
    EXPECT_FALSE(copyRef.IsValid());
}

TEST_F(HelicopterModeControllerTest, DestroyParticleWarnsWithoutAVehicleOrWithoutEffects) {
    HelicopterModeController& mode = GameObject::Create("Mode").AddComponent<HelicopterModeController>();
    GameObject& vehicle = GameObject::Create("Van");

    mode.DestroyParticle(Ref<GameObject>(vehicle));
    ExpectWarning("Vehicle reference is null or no particle effects are assigned!");
    // Without clearing, the first warning would satisfy the second check, which expects the same
    // text.
    log().Clear();

    mode.destructionEffect = {Ref<GameObject>(GameObject::CreateInactive("Blast"))};
    mode.DestroyParticle(Ref<GameObject>());
    ExpectWarning("Vehicle reference is null or no particle effects are assigned!");
}

TEST_F(HelicopterModeControllerTest, ExitHidesTheMissionUiAndMarksTheModeInactive) {
    HelicopterModeController& mode = GameObject::Create("Mode").AddComponent<HelicopterModeController>();
    GameObject& group = GameObject::Create("Group");
    GameObject& popup = GameObject::Create("Popup");
    mode.uiGroup = Ref<GameObject>(group);
    mode.popupMessage = Ref<GameObject>(popup);
    // The flag and both objects start switched on, so each check below sees a change made by the
    // exit.
    mode.isHelicopterModeActive = true;

    mode.ExitHelicopterMode();

    EXPECT_FALSE(mode.isHelicopterModeActive);
    EXPECT_FALSE(group.IsActiveSelf());
    EXPECT_FALSE(popup.IsActiveSelf());
}

}  // namespace
