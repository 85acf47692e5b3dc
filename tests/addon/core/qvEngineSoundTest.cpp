/*
 * Checks how an engine sound component blends its looping layers by engine speed, plays one-shot
 * clips by type, and copes with a missing layer. SetUp gives the component an audio source for
 * each layer and one for the one-shots. The tests then call the component directly and read
 * volumes, pitches and recorded shots from those sources, with no frames run in between.
 */
#include "addon/core/qvEngineSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class qvEngineSoundTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        GameObject& bike = GameObject::Create("Bike");
        sound = &bike.AddComponent<qvEngineSound>();
        // Each pair holds the address of a field in the component and a name, so the loop can
        // build a source and store it straight in that field.
        for (auto [layer, name] :
             {std::pair{&sound->idleAudioSource, "Idle"}, std::pair{&sound->lowAudioSource, "Low"},
              std::pair{&sound->midAudioSource, "Mid"}, std::pair{&sound->highAudioSource, "High"},
              std::pair{&sound->reverseAudioSource, "Reverse"}, std::pair{&sound->nonSpatialSource, "OneShots"}}) {
            GameObject& child = GameObject::Create(name);
            AudioSource& source = child.AddComponent<AudioSource>();
            // Nothing plays by itself, so a source that is playing later was started by the
            // component.
            source.playOnAwake = false;
            source.clip = Ref<AudioClip>(&AudioClip::Create(std::string("Engine") + name, 2.0f));
            *layer = Ref<AudioSource>(&source);
        }
    }

    qvEngineSound* sound = nullptr;
};

TEST_F(qvEngineSoundTest, TheLayersMixByTheRpmProportion) {
    struct Case {
        const char* name;
        float rpm;
        bool inside;
        float low, mid, high, idle, pitch, factor;
    };
    // The rows fit pitch = 0.8 + 0.7 * rpm and factor = 0.5 + 0.7 * rpm, so 0.49 gives 1.143 and
    // 0.843. The low weight is rpm / 2 below one half, 0.245 at 0.49, and jumps to 0.625 at one
    // half, where mid comes in at 0.75.
    const Case cases[] = {
        {"idle outside", 0.0f, false, 0.0f, 0.0f, 0.0f, 1.0f, 0.8f, 0.5f},
        {"just under half: mid stays silent", 0.49f, false, 0.245f, 0.0f, 0.0f, 0.51f, 1.143f, 0.843f},
        {"half: the mix steps", 0.5f, false, 0.625f, 0.75f, 0.0f, 0.5f, 1.15f, 0.85f},
        {"full outside", 1.0f, false, 0.25f, 0.5f, 1.0f, 0.0f, 1.5f, 1.2f},
        {"full inside halves every weight", 1.0f, true, 0.125f, 0.25f, 0.5f, 0.0f, 1.5f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound->UpdateSound(c.rpm, c.inside);
        EXPECT_NEAR(sound->lowRPM, c.low, 1e-4f);
        EXPECT_NEAR(sound->midRPM, c.mid, 1e-4f);
        EXPECT_NEAR(sound->highRPM, c.high, 1e-4f);
        EXPECT_NEAR(sound->pitchLevel, c.pitch, 1e-4f);
        EXPECT_NEAR(sound->volumeLevel, c.factor, 1e-4f);
        // The idle volume is its weight alone, without the factor: at rpm 0 it is 1.0, not 0.5.
        // The low layer is scaled, so at one half it plays at 0.85 * 0.625, about 0.53.
        EXPECT_NEAR(sound->idleAudioSource->volume, c.idle, 1e-4f);
        EXPECT_NEAR(sound->lowAudioSource->volume, c.factor * c.low, 1e-4f);
        EXPECT_NEAR(sound->highAudioSource->pitch, c.pitch, 1e-4f);
    }
}

TEST_F(qvEngineSoundTest, OneShotsPlayTheirClipByTypeAndOnlyTheReverseLoopSwitches) {
    sound->acEngineStart = Ref<AudioClip>(&AudioClip::Create("Start", 1.0f));
    sound->acEngineStop = Ref<AudioClip>(&AudioClip::Create("Stop", 1.0f));
    sound->acGearShift = Ref<AudioClip>(&AudioClip::Create("Shift", 0.2f));
    using Type = qvEngineSound::AudioSourceType;
    // Six types are asked for but three clips play: Brake has no clip set, and the idle and
    // reverse types add no one-shot.
    for (Type type :
         {Type::EngineStart, Type::IdleSound, Type::Brake, Type::GearShifting, Type::EngineStop, Type::ReverseSound}) {
        sound->PlayOneShot(type);
    }
    std::vector<std::string> played;
    for (const auto& shot : sound->nonSpatialSource->GetPlayedOneShots()) {
        played.push_back(shot.clipName);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Start", "Shift", "Stop"})) << "no brake clip, and idle plays nothing";

    // PlaySound leaves the low layer alone even when told to play; the reverse loop follows the
    // flag both ways.
    sound->PlaySound(Type::LowSound, true);
    EXPECT_FALSE(sound->lowAudioSource->isPlaying());
    sound->PlaySound(Type::ReverseSound, true);
    EXPECT_TRUE(sound->reverseAudioSource->isPlaying());
    sound->PlaySound(Type::ReverseSound, false);
    EXPECT_FALSE(sound->reverseAudioSource->isPlaying());

    // The other layers start and stop together through this pair of calls.
    sound->StartEngineSound();
    EXPECT_TRUE(sound->idleAudioSource->isPlaying());
    EXPECT_TRUE(sound->highAudioSource->isPlaying());
    sound->StopEngineSound();
    EXPECT_FALSE(sound->midAudioSource->isPlaying());
}

TEST_F(qvEngineSoundTest, AMissingLayerIsReportedOnceAndStopsTheMixThere) {
    sound->midAudioSource = {};
    sound->UpdateSound(1.0f, false);
    // The second call meets the same gap and must not log again, or an update in each frame would
    // flood the log.
    sound->UpdateSound(1.0f, false);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    ExpectError("has no midAudioSource");
    // Low is mixed before mid and so still gets its volume, 1.2 * 0.25 = 0.3, while high comes
    // after the gap and keeps the volume it had.
    EXPECT_NEAR(sound->lowAudioSource->volume, 1.2f * 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(sound->highAudioSource->volume, 1.0f) << "not reached";
}

}  // namespace
