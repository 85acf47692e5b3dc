/*
 * Walks a character over a ground plane and checks when footsteps are raised and at what volume
 * they sound, then checks timed removal of an object. The footstep tests compare two separate
 * records: the onStep event, which counts steps, and the audio source's list of one-shots, which
 * shows what was played. Walking is driven by the static "Vertical" axis.
 */
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "packages/thirdperson/DestroyAfterTime.h"
#include "packages/thirdperson/Footstep.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThirdPersonRig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FootstepTest : public testing_support::EngineFixture {
protected:
    FootstepTest() {
        testing_support::MakeGroundPlane();
        GameObject& hero = testing_support::MakeCapsuleCharacter("Hero", Vector3::zero);
        controller_ = &hero.AddComponent<qvThirdPersonController>();
        hero.AddComponent<qvThirdPersonInput>();
        source_ = &hero.AddComponent<AudioSource>();
        footstep_ = &hero.AddComponent<Footstep>();
        footstep_->footStepClips.push_back(&AudioClip::Create("FootstepTest.Step", 0.2f));
        // Activation comes last, so the components and the clip are in place when the hero starts
        // running.
        hero.SetActive(true);
        RunFor(0.5);
        // Forgets sounds made while the hero was settling on the ground, so that counts start from
        // zero.
        source_->ClearPlayedOneShots();
    }
    // Clears the shared axis even when a test ends early, so the next test does not start out
    // walking.
    ~FootstepTest() override { CrossPlatformInputManager::SetAxisZero("Vertical"); }

    qvThirdPersonController* controller_ = nullptr;
    AudioSource* source_ = nullptr;
    Footstep* footstep_ = nullptr;
};

TEST_F(FootstepTest, WalkingSoundsAStepPerStrideAtTheVolumeAndSilentlyAtZero) {
    int lefts = 0;
    int rights = 0;
    footstep_->onStep.Subscribe([&](bool left) { ++(left ? lefts : rights); });
    footstep_->SetVolume(0.6f);
    CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    RunFor(2.0);  // about 7 m at the run speed

    int steps = static_cast<int>(source_->GetPlayedOneShots().size());
    // Seven to nine steps over about 7 m mean a stride of roughly 0.8 to 1 m.
    EXPECT_GE(steps, 7);
    EXPECT_LE(steps, 9);
    // Starting with the left foot and alternating, the difference can only be 0 or 1.
    EXPECT_LE(lefts - rights, 1) << "feet take turns";
    EXPECT_GE(lefts - rights, 0);
    for (const AudioSource::PlayedOneShot& step : source_->GetPlayedOneShots()) {
        EXPECT_FLOAT_EQ(step.volumeScale, 0.6f);
    }

    // Wading: the steps still happen, unheard.
    source_->ClearPlayedOneShots();
    footstep_->SetVolume(0.0f);
    int before = lefts + rights;
    RunFor(1.0);
    // The event must keep firing at volume zero, while the audio source records nothing.
    EXPECT_GT(lefts + rights, before);
    EXPECT_TRUE(source_->GetPlayedOneShots().empty());

    // Standing still makes no steps.
    CrossPlatformInputManager::SetAxisZero("Vertical");
    RunFor(1.0);
    // Counted a second after the stick is released, so steps made while slowing down are not held
    // against standing still.
    int stopped = lefts + rights;
    RunFor(1.0);
    EXPECT_EQ(lefts + rights, stopped);
}

TEST_F(FootstepTest, DestroyAfterTimeRemovesItsObjectOnceTheDelayHasRun) {
    GameObject& shell = GameObject::Create("Shell");
    shell.AddComponent<DestroyAfterTime>().delay = 1.5f;
    // Outlives the object and tells whether it still exists; the plain reference shell must not be
    // used after removal.
    Ref<GameObject> held(&shell);
    RunFor(1.4);
    EXPECT_TRUE(held.IsValid());
    // Total time is now 1.6, just past the delay of 1.5, while the check before it was made at
    // 1.4.
    RunFor(0.2);
    EXPECT_FALSE(held.IsValid());
}

}  // namespace
