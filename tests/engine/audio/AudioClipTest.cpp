/*
 * Checks where an AudioClip gets its length, frequency and channels: from the audio/clips.json
 * list, from defaults, or from code. A fixture writes a list into a temporary assets folder and
 * points Assets at it, after which the tests look clips up by name. A missing list or a bad entry
 * still yields a usable clip, but a list of the wrong shape makes the lookup fail.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Owns the temporary folder and the asset root that points at it.
class AudioClipTest : public testing_support::EngineFixture {
protected:
    // Resets the root before deleting the folder. A test that never called UseAssetsFolder has an
    // empty path, so nothing is removed.
    ~AudioClipTest() override {
        Assets::SetRoot({});
        if (!root_.empty()) {
            std::filesystem::remove_all(root_);
        }
    }

    // An assets folder of its own, holding the given clip list (or none).
    void UseAssetsFolder(const std::string* clipList) {
        // Named after the running test, so two tests of this fixture do not share a folder.
        root_ = std::filesystem::temp_directory_path() /
                ("audio_clip_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "audio");
        // Null leaves the audio folder in place without a list, which is a different case from a
        // list that cannot be used.
        if (clipList != nullptr) {
            std::ofstream(root_ / "audio" / "clips.json") << *clipList;
        }
        // Comes last, once the folder and the list are in place.
        Assets::SetRoot(root_);
    }

private:
    std::filesystem::path root_;
};

TEST_F(AudioClipTest, ANamedClipWithoutAListLastsOneSecond) {
    UseAssetsFolder(nullptr);

    Ref<AudioClip> clip = Assets::Find<AudioClip>("Punch");

    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "Punch");
    EXPECT_EQ(clip->length(), AudioClip::kDefaultLengthSeconds);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 44100);
    EXPECT_EQ(Assets::Find<AudioClip>("Punch"), clip) << "loaded once";
}

TEST_F(AudioClipTest, TheClipListGivesLengthsAndABadEntryFallsBackToTheDefaults) {
    const std::string list = R"({"clips": [
        {"name": "EngineStart", "length": 1.5, "frequency": 22050, "channels": 1},
        {"name": "Splash", "length": "long", "channels": 1},
        {"name": 7}]})";
    UseAssetsFolder(&list);

    Ref<AudioClip> start = Assets::Find<AudioClip>("EngineStart");
    Ref<AudioClip> splash = Assets::Find<AudioClip>("Splash");
    Ref<AudioClip> unlisted = Assets::Find<AudioClip>("Bubbles");

    ASSERT_TRUE(start && splash && unlisted);
    EXPECT_EQ(start->length(), 1.5f);
    EXPECT_EQ(start->frequency(), 22050);
    EXPECT_EQ(start->channels(), 1);
    // Length times frequency, whatever the number of channels: 1.5 * 22050 = 33075.
    EXPECT_EQ(start->samples(), 33075);
    EXPECT_EQ(splash->length(), AudioClip::kDefaultLengthSeconds);
    EXPECT_EQ(splash->channels(), 1) << "the entry's good values still count";
    EXPECT_EQ(unlisted->length(), AudioClip::kDefaultLengthSeconds);
    // Each bad value is reported once, naming the list, the entry and the field, however many clips are loaded.
    EXPECT_EQ(log().Count(LogLevel::Error), 2) << log().Dump();
    EXPECT_TRUE(log().HasError(
        "AudioClip list 'audio/clips.json': clips[1] 'Splash': \"length\" must be a number, found string"))
        << log().Dump();
    EXPECT_TRUE(log().HasError("AudioClip list 'audio/clips.json': clips[2]: \"name\" must be a string"))
        << log().Dump();
    log().Clear();
}

TEST_F(AudioClipTest, ABrokenClipListIsAnErrorNamingTheFile) {
    // Here clips is an object where an array is expected. The JSON itself is valid, so this
    // exercises the check of its shape and not the parser.
    const std::string list = R"({"clips": {"name": "EngineStart"}})";
    UseAssetsFolder(&list);

    EXPECT_FALSE(Assets::Find<AudioClip>("EngineStart"));

    ExpectError("clips.json");
}

TEST_F(AudioClipTest, ClipsMadeInCodeAreFoundByNameAndNeverNegative) {
    AudioClip& made = AudioClip::Create("Beep", 0.25f, 8000, 1);
    // The lookup must return the very object that Create made, not another clip of the same name.
    EXPECT_EQ(Assets::Find<AudioClip>("Beep").Resolve(), &made);
    // 0.25 seconds at 8000 samples per second is 2000.
    EXPECT_EQ(made.samples(), 2000);

    // A negative length becomes 0 with a warning, and the clip is still created.
    AudioClip& negative = AudioClip::Create("Backwards", -2.0f);
    ExpectWarning("Backwards");
    EXPECT_EQ(negative.length(), 0.0f);
}

}  // namespace
