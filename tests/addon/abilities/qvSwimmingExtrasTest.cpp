/*
 * Covers what surrounds swimming: underwater sound, the drag on a limp body, oxygen bubbles and
 * the slower walk while wading. The first group needs no real water; `MakeIdleSwimmer` supplies a
 * switched-off swimmer whose fields the tests write, and the component under test reads them. The
 * wading tests use the swimming rig with a live swimmer and real water volumes. Objects are often
 * built inactive and activated once wired, so that their start-up sees the finished set. Outcomes
 * are read after a few frames, because removals and physics steps don't happen at the moment of
 * the call.
 */
#include "addon/abilities/qvOxygenItem.h"
#include "addon/abilities/qvRagdollWaterResistance.h"
#include "addon/abilities/qvSwimming.h"
#include "addon/abilities/qvSwimmingMelee.h"
#include "addon/abilities/qvWaterAmbient.h"
#include "addon/core/qvThirdPersonController.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/Ragdoll.h"
#include "tests/addon/abilities/SwimmingRig.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using Mode = qvSwimming::SwimModeAnimatorState;

namespace {

// A swimmer whose state the test sets by hand: switched off, so its own steps leave that state alone.
qvSwimming& MakeIdleSwimmer(GameObject& object, float surface) {
    qvSwimming& swim = object.AddComponent<qvSwimming>();
    // Disabled before the fields are written, so no step can overwrite them. Readiness is set by
    // hand as well, because the components under test rely on a swimmer that is available.
    swim.SetEnabled(false);
    swim.isAvailable = true;
    swim.waterTriggerType = qvSwimming::WaterTriggerType::WaterSurfaceLevel;
    swim.inWater = true;
    swim.SetWaterSurfaceLevel(surface);
    swim.SetSwimMode(Mode::UnderWater);
    return swim;
}

class WaterExtrasTest : public testing_support::EngineFixture {};

struct AmbientCase {
    const char* Name;
    float CameraDepth;
    float AboveVolume;
    float UnderVolume;
};

// The fade is linear over 5 m of camera depth. At 2.5 m the share is 0.5, so the sound above falls
// from 0.3 to 0.15 while the one below rises from 0 to 0.5.
const AmbientCase kAmbientCases[] = {
    {"at the surface", 0.0f, 0.3f, 0.0f},
    {"half way down", 2.5f, 0.15f, 0.5f},
    {"at full depth", 5.0f, 0.0f, 1.0f},
};

TEST_F(WaterExtrasTest, TheAmbienceFadesFromAboveToUnderWaterOverFiveMetres) {
    GameObject& swimmerObject = GameObject::Create("Swimmer");
    qvSwimming& swim = MakeIdleSwimmer(swimmerObject, 10.0f);
    GameObject& camera = GameObject::Create("Camera");
    // Kept inactive until both audio sources are assigned, so the ambience doesn't start without
    // them.
    camera.SetActive(false);
    AudioSource& above = camera.AddComponent<AudioSource>();
    GameObject& underObject = GameObject::Create("Under");
    AudioSource& under = underObject.AddComponent<AudioSource>();
    qvWaterAmbient& ambient = camera.AddComponent<qvWaterAmbient>();
    ambient.aboveWaterAudioSource = &above;
    ambient.underWaterAudioSource = &under;
    camera.SetActive(true);
    ambient.Init(Ref<qvSwimming>(&swim));
    ASSERT_TRUE(ambient.IsAvailable());
    for (const AmbientCase& c : kAmbientCases) {
        SCOPED_TRACE(c.Name);
        camera.GetTransform().SetPosition(Vector3(0.0f, 10.0f - c.CameraDepth, 0.0f));
        Tick();
        EXPECT_NEAR(above.volume, c.AboveVolume, 0.001f);
        EXPECT_NEAR(under.volume, c.UnderVolume, 0.001f);
    }

    // The camera is still 5 m below the level from the last case, where the underwater volume was
    // 1. It must drop to 0 because the hero left the water, whatever the camera's depth.
    swim.inWater = false;
    Tick();
    EXPECT_FALSE(ambient.IsOnAction());
    EXPECT_FLOAT_EQ(under.volume, 0.0f) << "leaving the water stops the atmospheres";
}

TEST_F(WaterExtrasTest, TheLowPassFilterFollowsTheCameraOnlyWhileTheHeroIsInWater) {
    GameObject& swimmerObject = GameObject::Create("Swimmer");
    qvSwimming& swim = MakeIdleSwimmer(swimmerObject, 2.0f);
    GameObject& camera = GameObject::Create("Camera");
    camera.SetActive(false);
    AudioSource& above = camera.AddComponent<AudioSource>();
    AudioLowPassFilter& filter = camera.AddComponent<AudioLowPassFilter>();
    GameObject& underObject = GameObject::Create("Under");
    qvWaterAmbient& ambient = camera.AddComponent<qvWaterAmbient>();
    ambient.aboveWaterAudioSource = &above;
    ambient.underWaterAudioSource = &underObject.AddComponent<AudioSource>();
    camera.SetActive(true);
    ambient.Init(Ref<qvSwimming>(&swim));

    // One metre below the surface level of 2, with the hero in the water: both conditions for the
    // filter hold.
    camera.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    Tick();
    EXPECT_TRUE(filter.IsEnabled()) << "under the surface in water";

    // Out of water the level reads 0: a camera below y = 0 is in a cellar, not under water.
    swim.inWater = false;
    swim.SetWaterSurfaceLevel(0.0f);
    camera.GetTransform().SetPosition(Vector3(0.0f, -3.0f, 0.0f));
    Tick();
    EXPECT_FALSE(filter.IsEnabled());
}

struct DampingCase {
    const char* Name;
    float OwnResistance;
    float ShareLeftPerStep;
};

// A rate of 2.5 over a 0.02 s step removes 0.05 of the speed, leaving 9.5 of 10. A rate of 0 does
// not mean no drag: the swimmer's own resistance is used instead, leaving 8.9.
const DampingCase kDampingCases[] = {
    {"its own rate takes 5 % a step", 2.5f, 0.95f},
    {"0 takes the swimmer's 11 % a step", 0.0f, 0.89f},
};

TEST_F(WaterExtrasTest, ALimpHeroInTheWaterLosesAShareOfEveryLimbsSpeedEachStep) {
    for (const DampingCase& c : kDampingCases) {
        SCOPED_TRACE(c.Name);
        GameObject& hero = GameObject::Create("Hero");
        hero.SetActive(false);
        MakeIdleSwimmer(hero, 5.0f);
        Ragdoll& ragdoll = hero.AddComponent<Ragdoll>();
        // The ragdoll is switched off and marked active by hand, so the drag sees a limp hero
        // while no ragdoll step disturbs the limb.
        ragdoll.SetEnabled(false);
        ragdoll.isActive = true;
        GameObject& limb = GameObject::Create("Limb");
        limb.GetTransform().SetParent(&hero.GetTransform(), false);
        Rigidbody& limbBody = limb.AddComponent<Rigidbody>();
        limbBody.SetUseGravity(false);
        limb.AddComponent<SphereCollider>();
        qvRagdollWaterResistance& drag = hero.AddComponent<qvRagdollWaterResistance>();
        drag.waterResistance = c.OwnResistance;
        hero.SetActive(true);
        RunFrames(2);
        ASSERT_TRUE(drag.IsAvailable());

        // The loop that follows stops at the first drop below 10. A second step would already give
        // 10 * 0.95 * 0.95 = 9.025 and miss the expected value.
        limbBody.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
        // A frame is shorter than the fixed step: the first frame whose step runs shows one step's damping.
        for (int frame = 0; frame < 5 && limbBody.GetVelocity().x >= 10.0f; ++frame) {
            Tick();
        }
        EXPECT_NEAR(limbBody.GetVelocity().x, 10.0f * c.ShareLeftPerStep, 0.001f);
        EXPECT_TRUE(drag.IsOnAction());
        Object::DestroyImmediate(&hero);
    }
}

TEST_F(WaterExtrasTest, ARagdollIsNotDampedBeforeItsHeroEverSwam) {
    GameObject& hero = GameObject::Create("Hero");
    hero.SetActive(false);
    qvSwimming& swim = MakeIdleSwimmer(hero, 5.0f);
    // Puts the mode back to `None` while the swimmer still counts as in water. What holds the drag
    // back is therefore the missing swim, not the absence of water.
    swim.SetSwimMode(Mode::None);
    Ragdoll& ragdoll = hero.AddComponent<Ragdoll>();
    ragdoll.SetEnabled(false);
    ragdoll.isActive = true;
    Rigidbody& body = hero.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    hero.AddComponent<SphereCollider>();
    qvRagdollWaterResistance& drag = hero.AddComponent<qvRagdollWaterResistance>();
    hero.SetActive(true);
    RunFrames(2);
    body.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    RunFrames(3);
    EXPECT_FLOAT_EQ(body.GetVelocity().x, 10.0f);
    EXPECT_FALSE(drag.IsOnAction());
}

// The drag takes its settings and water state from a swimmer on the same hero. Finding none, it
// must be gone from the hero within three frames.
TEST_F(WaterExtrasTest, WithoutASwimmerTheRagdollDragRemovesItself) {
    GameObject& hero = GameObject::Create("Hero");
    hero.AddComponent<qvRagdollWaterResistance>();
    RunFrames(3);
    EXPECT_EQ(hero.GetComponent<qvRagdollWaterResistance>(), nullptr);
}

// A bubble is used up only if both conditions hold; when refused, it must stay in the world and
// leave the oxygen untouched. With the random amount off, a refill adds a fixed 50, taking 40 to
// 90.
TEST_F(WaterExtrasTest, AnOxygenBubbleRefillsOnlyATaggedSwimmerShortOfAir) {
    struct Case {
        const char* Name;
        const char* Tag;
        float Oxygen;
        bool Taken;
    };
    const Case cases[] = {
        {"tagged and short of air", "Player", 40.0f, true},
        {"another tag", "Enemy", 40.0f, false},
        {"full oxygen", "Player", 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& hero = GameObject::Create("Hero");
        hero.SetTag(c.Tag);
        qvSwimming& swim = MakeIdleSwimmer(hero, 5.0f);
        swim.oxygen.current = c.Oxygen;
        Rigidbody& body = hero.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        hero.AddComponent<SphereCollider>();
        // The hero starts 5 m away and is moved onto the bubble after two frames, so the overlap
        // begins once both objects are running and the trigger sees an entry.
        hero.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        GameObject& bubble = GameObject::Create("Bubble");
        Ref<GameObject> bubbleRef(&bubble);  // taken while it lives: a picked bubble is gone below
        bubble.AddComponent<SphereCollider>().SetIsTrigger(true);
        qvOxygenItem& item = bubble.AddComponent<qvOxygenItem>();
        item.useRandom = false;
        RunFrames(2);
        hero.GetTransform().SetPosition(Vector3::zero);
        RunFrames(3);
        EXPECT_EQ(!bubbleRef.IsValid() || bubbleRef.Resolve() == nullptr, c.Taken);
        EXPECT_FLOAT_EQ(swim.oxygen.current, c.Taken ? 90.0f : c.Oxygen);
        Object::DestroyImmediate(&hero);
        // A refused bubble is still at the origin and would meet the next case's hero there, so it
        // is removed by hand. A taken one resolves to null and is skipped.
        if (GameObject* left = bubbleRef.Resolve()) {
            Object::DestroyImmediate(left);
        }
        RunFrames(1);
    }
}

class WaterWalkTest : public SwimmingRig {};

struct WalkCase {
    const char* Name;
    float Ratio;
    float MoveFactor;  // from the move curve's keys and tangents, worked out by hand
    float RotateFactor;
};

// The factors multiply the saved speeds. Half way, a straight line from 1 to 0.25 would give a
// move factor of 0.625; the expected 0.46875 is lower because the curve's tangents bend it, so
// changing those tangents changes this row.
const WalkCase kWalkCases[] = {
    {"ankle deep", 0.0f, 1.0f, 1.0f},
    {"half way", 0.5f, 0.46875f, 0.59375f},
    {"up to the surface target", 1.0f, 0.25f, 0.5f},
};

// First feeds depth ratios straight into `WaterWalkSpeed`, before there is any water, then wades
// for real to see that the controller receives a slower speed and gets the old one back.
TEST_F(WaterWalkTest, WadingSlowsTheWalkByTheDepthAndLeavingRestoresIt) {
    qvSwimmingMelee& swim = MakeSwimmer<qvSwimmingMelee>(Vector3(30.0f, 0.0f, 0.0f));
    RunFor(0.2);
    // A copy taken on dry land, before anything can slow the walk. It is both the base for the
    // factors and the value expected after leaving.
    MovementSpeed saved = controller->freeSpeed;
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.Name);
        swim.waterWalkDepthRatio = c.Ratio;
        MovementSpeed speed = swim.WaterWalkSpeed(saved);
        EXPECT_NEAR(speed.runningSpeed, saved.runningSpeed * c.MoveFactor, 0.006f);
        EXPECT_NEAR(speed.sprintSpeed, saved.sprintSpeed * c.MoveFactor, 0.006f);
        EXPECT_NEAR(speed.rotationSpeed, saved.rotationSpeed * c.RotateFactor, 0.006f);
        EXPECT_FALSE(speed.walkByDefault);
    }

    GameObject& water = MakeWater(Vector3(30.0f, 0.0f, 0.0f), 1.0f);
    RunFor(0.2);
    ASSERT_TRUE(swim.isWaterMove);
    EXPECT_LT(controller->freeSpeed.runningSpeed, saved.runningSpeed);
    Object::DestroyImmediate(&water);
    // Besides removing the water, the hero is moved well clear of where it stood. The speeds are
    // then compared exactly, since they should be put back from a saved copy and not scaled up
    // again.
    hero->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    RunFor(0.2);
    EXPECT_FALSE(swim.isWaterMove);
    EXPECT_FLOAT_EQ(controller->freeSpeed.runningSpeed, saved.runningSpeed);
    EXPECT_FLOAT_EQ(controller->freeSpeed.rotationSpeed, saved.rotationSpeed);
}

TEST_F(WaterWalkTest, ASurfaceTargetAtTheOriginCountsAnyWadingAsTheDeepestWalk) {
    qvSwimmingMelee& swim = MakeSwimmer<qvSwimmingMelee>(Vector3::zero);
    RunFor(0.2);
    // A deepest walk of 0 would make the depth ratio a division by zero. The ratio must come out
    // as 1, the slowest walk, because an infinite or undefined value would pass straight into the
    // controller's speed.
    swim.maxWaterWalkDepth = 0.0f;
    MakeWater(Vector3::zero, 1.0f);
    RunFor(0.2);
    ASSERT_TRUE(swim.isWaterMove);
    EXPECT_FLOAT_EQ(swim.waterWalkDepthRatio, 1.0f);
    EXPECT_TRUE(std::isfinite(controller->freeSpeed.runningSpeed));
}

TEST_F(WaterWalkTest, LeavingTheSwimWithoutAnInventoryCameraIsSafe) {
    qvSwimmingMelee& swim = MakeSwimmer<qvSwimmingMelee>(Vector3::zero);
    // Water of 3 is enough to make the hero swim, where the 1 used by the wading tests only slows
    // the walk.
    MakeWater(Vector3::zero, 3.0f);
    RunFor(0.2);
    ASSERT_TRUE(swim.isOnAction);
    EXPECT_FALSE(swim.inventoryCamera);
    // Called directly to run the exit path with no inventory camera assigned. That path must cope
    // with the empty reference and still end the action.
    swim.ExitWater();
    EXPECT_FALSE(swim.isOnAction);
}

}  // namespace
