/*
 * Drives AudioSource frame by frame and checks its position, its playing state and the sounds it
 * has recorded. Playback follows real time and not the game's time scale, so the tests change the
 * scale and the listener's global pause separately. One-shots run beside the main clip and do not
 * move its position. Frames last an eighth of a second in these tests, so expected positions can
 * be worked out by counting frames.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Eighth-second frames keep every sum of frame times exact.
constexpr double kFrame = 0.125;

// Helpers for making clips and sources on top of the engine fixture.
class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // Leaves frequency and channels to Create, since these tests depend on length alone.
    static Ref<AudioClip> MakeClip(const char* name, float seconds) {
        return Ref<AudioClip>(AudioClip::Create(name, seconds));
    }

    static AudioSource& MakeSource(const char* name = "Speaker") {
        AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
        // Switched off so that each test chooses the moment playback begins. Tests about starting
        // automatically build their own object instead.
        source.playOnAwake = false;
        return source;
    }
};

TEST_F(AudioSourceTest, TimeAdvancesWithPitchAndTheClipStopsAtItsEnd) {
    AudioSource& source = MakeSource();
    source.clip = MakeClip("Horn", 1.0f);
    source.pitch = 2.0f;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    // Three frames at double pitch: 3 * 0.125 * 2 = 0.75 seconds into the clip.
    RunFrames(3, kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    EXPECT_TRUE(source.isPlaying());

    // The fourth frame reaches the full second, which ends the clip within that same frame.
    Tick(kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f) << "back to the start once finished";
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndABackwardsPitchStartsAtTheEnd) {
    AudioSource& music = MakeSource("Music");
    music.clip = MakeClip("Theme", 1.0f);
    music.loop = true;
    music.Play();
    // 1.25 seconds of a one-second loop wraps once and leaves 0.25.
    RunFor(1.25, kFrame);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.time(), 0.25f);

    AudioSource& reversed = MakeSource("Reversed");
    reversed.clip = MakeClip("Rewind", 1.0f);
    // With a negative pitch the position counts down, so the clip starts at its length and
    // finishes on reaching 0.
    reversed.pitch = -1.0f;
    reversed.Play();
    EXPECT_EQ(reversed.time(), 1.0f);
    RunFor(0.5, kFrame);
    EXPECT_FLOAT_EQ(reversed.time(), 0.5f);
    RunFor(0.5, kFrame);
    EXPECT_FALSE(reversed.isPlaying());
}

TEST_F(AudioSourceTest, AudioRunsInRealTimeAndHoldsOnlyForTheListenerPause) {
    AudioSource& music = MakeSource("Music");
    music.clip = MakeClip("Theme", 10.0f);
    AudioSource& menuClick = MakeSource("Click");
    menuClick.clip = MakeClip("Click", 10.0f);
    menuClick.ignoreListenerPause = true;
    music.Play();
    menuClick.Play();

    // Stops game time completely; the music still advances by the half second of real time.
    Time::SetTimeScale(0.0f);
    RunFor(0.5, kFrame);
    EXPECT_FLOAT_EQ(music.time(), 0.5f) << "a frozen game keeps its music going";

    // The global pause holds the music at 0.5, while the click ignores it and goes on to 1.0.
    // Unlike Pause on a source, it leaves isPlaying true, so code waiting for a sound to end does
    // not take a paused game for a finished clip.
    AudioListener::SetPause(true);
    RunFor(0.5, kFrame);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_FLOAT_EQ(music.time(), 0.5f);
    EXPECT_TRUE(music.isPlaying()) << "held, not stopped";
    EXPECT_FLOAT_EQ(menuClick.time(), 1.0f);

    AudioListener::SetPause(false);
    Time::SetTimeScale(1.0f);
    RunFor(0.5, kFrame);
    EXPECT_FLOAT_EQ(music.time(), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayOrUnPauseResumeIt) {
    AudioSource& source = MakeSource();
    source.clip = MakeClip("Engine", 5.0f);
    source.Play();
    RunFor(0.5, kFrame);

    // Pausing makes isPlaying false but keeps the position, whereas Stop at the end of this test
    // also sets it back to 0.
    source.Pause();
    RunFor(0.5, kFrame);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f);

    source.UnPause();
    // Continues from the held position: 0.5 + 0.25 = 0.75, with the paused half second not
    // counted.
    RunFor(0.25, kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);

    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.75f) << "Play on a paused source resumes";

    source.Play();
    EXPECT_EQ(source.time(), 0.0f) << "Play on a playing source starts over";
    source.SetTime(2.0f);
    EXPECT_EQ(source.time(), 2.0f);
    source.SetTime(9.0f);
    EXPECT_EQ(source.time(), 5.0f) << "clamped to the clip";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayAlongsideAndAreRecorded) {
    AudioSource& source = MakeSource("Engine sound");
    Ref<AudioClip> gearShift = MakeClip("GearShift", 0.5f);
    Ref<AudioClip> brake = MakeClip("Brake", 1.0f);

    // Moves game time to 0.125 first, so the recorded time below is distinguishable from an unset
    // 0.
    Tick(kFrame);
    source.PlayOneShot(gearShift, 0.8f);
    source.PlayOneShot(brake);
    EXPECT_TRUE(source.isPlaying());
    // The position belongs to the main clip, and one-shots leave it alone even though they make
    // the source count as playing.
    EXPECT_EQ(source.time(), 0.0f);

    ASSERT_EQ(source.GetPlayedOneShots().size(), 2u);
    EXPECT_EQ(source.GetPlayedOneShots()[0].clipName, "GearShift");
    EXPECT_EQ(source.GetPlayedOneShots()[0].clip, gearShift);
    EXPECT_EQ(source.GetPlayedOneShots()[0].volumeScale, 0.8f);
    EXPECT_FLOAT_EQ(source.GetPlayedOneShots()[0].gameTime, 0.125f);
    EXPECT_EQ(source.GetPlayedOneShots()[1].volumeScale, 1.0f);

    // The 0.5-second gear shift is over after this, and the one-second brake has half its length
    // left.
    RunFor(0.5, kFrame);
    EXPECT_TRUE(source.isPlaying()) << "the brake still plays";
    RunFor(0.5, kFrame);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(brake);
    source.Stop();
    EXPECT_FALSE(source.isPlaying()) << "Stop ends one-shots too";
    // The record is a history, not a list of what is sounding: Stop ends the sound but keeps its
    // entry.
    EXPECT_EQ(source.GetPlayedOneShots().size(), 3u);

    // An empty clip gives a warning and no new entry, so the count stays at 3.
    source.PlayOneShot({});
    ExpectWarning("PlayOneShot: no clip");
    EXPECT_EQ(source.GetPlayedOneShots().size(), 3u);
    source.ClearPlayedOneShots();
    EXPECT_TRUE(source.GetPlayedOneShots().empty());
}

TEST_F(AudioSourceTest, ADelayedStartCountsAsPlayingWhileItWaits) {
    AudioSource& source = MakeSource();
    source.clip = MakeClip("Countdown", 2.0f);

    source.PlayDelayed(0.5f);
    // Four frames use up the delay exactly, and the position is still 0. The two frames run
    // afterwards bring it to 0.25.
    RunFor(0.5, kFrame);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    RunFor(0.25, kFrame);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDisablingStops) {
    // Created inactive so that the clip can be assigned before activation starts it.
    GameObject& radio = GameObject::CreateInactive("Radio");
    AudioSource& source = radio.AddComponent<AudioSource>();
    source.clip = MakeClip("Song", 3.0f);

    radio.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.5, kFrame);

    // Disabling acts like Stop and not like Pause: the position returns to 0.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    // Refused with a warning, and enabling the source later starts it because playOnAwake is still
    // on.
    source.Play();
    ExpectWarning("cannot play a disabled audio source on 'Radio'");
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying()) << "enabling plays it again";
}

TEST_F(AudioSourceTest, AClipAtAPointPlaysOnATemporaryObjectForTheClipsLength) {
    Ref<AudioClip> explosion = MakeClip("Explosion", 1.0f);
    // Separates real time from game time. If the object's lifetime were counted as one second of
    // game time, it would outlast the sound by a full real second.
    Time::SetTimeScale(0.5f);

    AudioSource::PlayClipAtPoint(explosion, {3, 0, 4}, 0.7f);

    GameObject* object = GameObject::Find("One shot audio");
    ASSERT_NE(object, nullptr);
    AudioSource* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(object->GetTransform().GetPosition(), Vector3(3, 0, 4));
    EXPECT_EQ(source->clip, explosion);
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_EQ(source->volume, 0.7f);
    EXPECT_TRUE(source->isPlaying());

    // At half speed one real second is half a second of game time: the object goes with the sound.
    RunFor(0.875, kFrame);
    // Seven frames make 0.875 real seconds, just short of the clip's end; the eighth completes the
    // second and removes the object. The source pointer must not be used after that frame.
    ASSERT_NE(GameObject::Find("One shot audio"), nullptr);
    EXPECT_TRUE(source->isPlaying());
    Tick(kFrame);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

    // Without a clip the call only warns.
    AudioSource::PlayClipAtPoint({}, Vector3::zero);
    ExpectWarning("PlayClipAtPoint");
}

TEST_F(AudioSourceTest, EffectiveVolumeCombinesMuteClampAndTheListener) {
    AudioSource& source = MakeSource();
    AudioSource& ui = MakeSource("UI");
    ui.ignoreListenerVolume = true;
    // Above the range on purpose: the effective volume is capped at 1, and the listener's 0.5 then
    // gives 0.5 and not 0.75.
    source.volume = 1.5f;

    EXPECT_EQ(source.GetEffectiveVolume(), 1.0f);
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(source.GetEffectiveVolume(), 0.5f);
    EXPECT_EQ(ui.GetEffectiveVolume(), 1.0f);
    // Mute wins over both volumes.
    source.mute = true;
    EXPECT_EQ(source.GetEffectiveVolume(), 0.0f);

    // The listener's own volume is clamped when set, so reading it back gives 1.
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
