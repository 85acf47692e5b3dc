/*
 * Checks that the audio components can be reached through their type tables, both for fields saved
 * in scene data and for operations called by name. The field test hands each component and its
 * expected field names to a shared round-trip helper. The operation test looks functions up in
 * TypeInfo and calls them on a live source, as a scene binding would.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReflectionRoundTrip.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using AudioReflectionTest = testing_support::EngineFixture;

TEST_F(AudioReflectionTest, EveryAudioTableListsItsFieldsAndCarriesThemThroughSceneData) {
    // Inactive, so the source does not start playing while its fields are being set.
    GameObject& object = GameObject::CreateInactive("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
    // These fields get values of their own before the round trip, as a field left at its default
    // could be lost without any visible difference.
    source.clip = Assets::Find<AudioClip>("Engine_Idle");
    source.loop = true;
    source.outputAudioMixerGroup = "SFX";
    AudioLowPassFilter& filter = object.AddComponent<AudioLowPassFilter>();
    filter.cutoffFrequency = 800.0f;
    AudioListener& listener = object.AddComponent<AudioListener>();

    testing_support::ExpectFieldsRoundTrip(
        source, {"clip", "volume", "pitch", "loop", "mute", "spatialBlend", "playOnAwake", "ignoreListenerPause",
                 "ignoreListenerVolume", "outputAudioMixerGroup", "priority", "minDistance", "maxDistance"});
    testing_support::ExpectFieldsRoundTrip(filter, {"cutoffFrequency", "lowpassResonanceQ"});
    // The empty list says that the listener has no fields in its table.
    testing_support::ExpectFieldsRoundTrip(listener, {});
}

TEST_F(AudioReflectionTest, SceneBindingsCanPlayAndStopASourceByName) {
    AudioSource& source = GameObject::Create("Music").AddComponent<AudioSource>();
    // Far longer than the test runs, so the clip cannot end and make isPlaying false for the wrong
    // reason.
    source.clip = Ref<AudioClip>(AudioClip::Create("Theme", 60.0f));
    const TypeInfo* type = source.GetTypeInfo();
    ASSERT_NE(type, nullptr);

    // The comparison includes order, so adding or moving an operation means updating this list.
    EXPECT_EQ(testing_support::GetOperationNames("AudioSource"),
              (std::vector<std::string>{"Play", "PlayDelayed", "Stop", "Pause", "UnPause"}));
    ASSERT_TRUE(type->FindOperation("Play")->call(source, {}));
    EXPECT_TRUE(source.isPlaying());
    ASSERT_TRUE(type->FindOperation("Pause")->call(source, {}));
    EXPECT_FALSE(source.isPlaying());
    ASSERT_TRUE(type->FindOperation("Stop")->call(source, {}));
    // The argument is an integer although PlayDelayed takes fractional seconds elsewhere, so the
    // call has to convert it. One second is then run against a delay of two, which leaves the
    // position at 0.
    ASSERT_TRUE(type->FindOperation("PlayDelayed")->call(source, Argument(2)));
    RunFor(1.0);
    EXPECT_EQ(source.time(), 0.0f) << "still waiting out the delay";
}

}  // namespace
