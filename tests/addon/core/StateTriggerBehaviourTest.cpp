/*
 * Drives a two-state animator built from JSON text to check when its state behaviours set the time
 * scale or play a sound. Each test gets the animator from MakeAnimated, switches states with Play,
 * and lets fixture time run before it reads the time scale or the one-shots an audio source has
 * recorded. GiveSounds has to come before the first Play in a test that counts sounds, because
 * leaving Idle is itself a trigger. The time scale is static state shared by all tests, so the
 * fixture restores it.
 */
#include "addon/core/qvTimeScaleSMB.h"
#include "addon/core/qvTriggerSoundSMB.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Idle: time scale back to 1 on entry, a sound on exit. Swing (1 s loop): slow motion and a sound half-way.
constexpr std::string_view kController = R"({
  "layers": [{"name": "Base", "states": [
      {"name": "Idle", "length": 1, "loop": true, "behaviours": [
          {"type": "qvTimeScaleSMB", "fields": {"triggerType": 0, "targetTimeScale": 1.0}},
          {"type": "qvTriggerSoundSMB", "fields": {"triggerType": 2}}]},
      {"name": "Swing", "length": 1, "loop": true, "behaviours": [
          {"type": "qvTimeScaleSMB", "fields": {"triggerType": 1, "normalizedTime": 0.5, "targetTimeScale": 0.5}},
          {"type": "qvTriggerSoundSMB", "fields": {"triggerType": 1, "normalizedTime": 0.5}}]}
    ]}]})";

class StateTriggerBehaviourTest : public testing_support::EngineFixture {
protected:
    // The scale is static and outlives the fixture, so a test that ends in slow motion would
    // otherwise pass 0.5 on to the next one.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    // Registers the parsed controller as an asset, then ticks once so the animator has entered
    // Idle before a test calls Play. Without that entry, the first switch to Swing would not count
    // as an exit from Idle.
    Animator& MakeAnimated() {
        std::string error;
        auto controller = AnimatorControllerLoader::LoadText(kController, "Triggers.json", error);
        EXPECT_NE(controller, nullptr) << error;
        Ref<AnimatorController> asset(&Assets::Add("StateTriggers", std::move(controller)));
        Animator& animator = GameObject::Create("Swordsman").AddComponent<Animator>();
        animator.SetController(asset);
        Tick();
        return animator;
    }

    // Points every sound behaviour at a template with an audio source and two clips.
    void GiveSounds(const Animator& animator) {
        GameObject& source = GetWorld().CreateTemplateObject("SwooshSource");
        source.AddComponent<AudioSource>().playOnAwake = false;
        std::vector<Ref<AudioClip>> clips{Ref<AudioClip>(&AudioClip::Create("SwooshA", 0.3f)),
                                          Ref<AudioClip>(&AudioClip::Create("SwooshB", 0.3f))};
        // The behaviours share one template and one clip list, yet each makes its own player
        // object, which is why Swing and Idle are counted separately later.
        for (qvTriggerSoundSMB* sound : animator.GetBehaviours<qvTriggerSoundSMB>()) {
            sound->audioSourcePrefab = Ref<GameObject>(&source);
            sound->clipList = clips;
        }
    }
};

// The half-way mark fires once per entry into the state, not on every update after it nor on each loop; a fresh
// entry fires again. The entry-type behaviour fires on entry only.
TEST_F(StateTriggerBehaviourTest, TheTimeScaleChangesOncePerEntry) {
    Animator& animator = MakeAnimated();
    animator.Play("Swing");
    RunFor(0.4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);

    Time::SetTimeScale(1.0f);
    // Long enough to pass the half-way mark of at least two more loops.
    RunFor(2.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "later updates and later loops leave it alone";

    // Neither state sets 0.3, so a reading of 1 afterwards can only come from Idle's entry.
    Time::SetTimeScale(0.3f);
    animator.Play("Idle");
    Tick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "Idle's entry puts it back";
    RunFor(1.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    animator.Play("Swing");
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "a new entry fires again";
}

TEST_F(StateTriggerBehaviourTest, TheSoundPlaysOncePerEntryFromOneObjectMadeFromTheTemplate) {
    Animator& animator = MakeAnimated();
    GiveSounds(animator);
    animator.Play("Swing");
    // This reaches a second half-way mark even if the halved time scale slows the animation: 0.5 +
    // 2.7 * 0.5 = 1.85 loops.
    RunFor(3.2);
    // Behaviours come in the order of the states in the JSON, so the last one is Swing's and the
    // first is Idle's.
    qvTriggerSoundSMB* swing = animator.GetBehaviours<qvTriggerSoundSMB>().back();
    ASSERT_TRUE(swing->audioSourceObject);
    const AudioSource& player = *swing->audioSourceObject->GetComponent<AudioSource>();
    ASSERT_EQ(player.GetPlayedOneShots().size(), 1u) << "later passes play nothing more";
    EXPECT_GE(player.pitch, 0.8f);
    EXPECT_LE(player.pitch, 1.2f);

    Time::SetTimeScale(1.0f);
    animator.Play("Idle");
    RunFor(0.3);
    animator.Play("Swing");
    RunFor(0.7);
    EXPECT_EQ(player.GetPlayedOneShots().size(), 2u) << "the same object again";
    const qvTriggerSoundSMB* idle = animator.GetBehaviours<qvTriggerSoundSMB>().front();
    ASSERT_TRUE(idle->audioSourceObject);
    EXPECT_EQ(idle->audioSourceObject->GetComponent<AudioSource>()->GetPlayedOneShots().size(), 2u)
        << "one sound for each of Idle's two exits";
}

TEST_F(StateTriggerBehaviourTest, NoTemplateOrNoClipsMeansNoSound) {
    Animator& animator = MakeAnimated();
    animator.Play("Swing");
    // Covers both triggers, Idle's exit and Swing's mark at 0.5, so each sound behaviour has had
    // its chance to make an object.
    RunFor(0.7);
    for (const qvTriggerSoundSMB* sound : animator.GetBehaviours<qvTriggerSoundSMB>()) {
        EXPECT_FALSE(sound->audioSourceObject);
    }
}

}  // namespace
