/*
 * Checks which addresses the video player accepts and how its play state moves through play, pause
 * and stop. Each address case begins with a clip already playing, so that acceptance and refusal
 * both show in the address and in the play state. No video needs to be fetched, since the tests
 * look only at recorded state and log lines.
 */
#include "engine/core/GameObject.h"
#include "frontend/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

class VideoPlayerTest : public testing_support::EngineFixture {
protected:
    VideoPlayer& MakePlayer() { return GameObject::Create("IntroVideo").AddComponent<VideoPlayer>(); }
};

constexpr const char* kClip = "https://videos.example.com/clips/intro.mp4";

struct AddressCase {
    const char* name;
    const char* address;
    bool taken;
};

// The scheme decides first, in either letter case; the last entry has a good scheme and is refused
// for the space in its path.
const AddressCase kAddressCases[] = {
    {"https", "https://videos.example.com/clips/outro.mp4", true},
    {"http with a port and a query", "http://127.0.0.1:8080/clip?id=7", true},
    {"upper-case scheme", "HTTPS://videos.example.com/a.mp4", true},
    {"a local file", "file:///sdcard/DCIM/private.mp4", false},
    {"a script", "javascript:alert(1)", false},
    {"another scheme", "ftp://videos.example.com/a.mp4", false},
    {"a relative path", "clips/intro.mp4", false},
    {"a space smuggled in", "https://videos.example.com/a b.mp4", false},
};

TEST_F(VideoPlayerTest, TakesOnlyHttpAndHttpsAddresses) {
    for (const AddressCase& c : kAddressCases) {
        SCOPED_TRACE(c.name);
        VideoPlayer& player = MakePlayer();
        player.SetUrl(kClip);
        player.Play();
        // Drops what the set-up logged, so a warning found below can only come from the SetUrl
        // call under test.
        log().Clear();

        player.SetUrl(c.address);

        EXPECT_EQ(player.url(), c.taken ? std::string(c.address) : std::string(kClip));
        EXPECT_EQ(log().HasWarning("VideoPlayer.SetUrl"), !c.taken);
        // A new address stops the old video; a refused one leaves it playing.
        EXPECT_EQ(player.isPlaying(), !c.taken);
        // The search covers accepted addresses as well, so SetUrl may not log the address in
        // either case.
        for (const LogEntry& entry : log().Entries()) {
            EXPECT_EQ(entry.message.find(c.address), std::string::npos) << "the refused address reached the log";
        }
        // Removes this case's object at once, so the next case does not run beside a player left
        // from this one.
        Object::DestroyImmediate(&player.GetGameObject());
    }
}

TEST_F(VideoPlayerTest, RecordsItsPlayStateThroughPlayPauseAndStop) {
    VideoPlayer& player = MakePlayer();
    player.SetUrl(kClip);

    player.Play();
    EXPECT_TRUE(player.isPlaying());
    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isPaused());
    // Play after Pause must clear the paused flag too, as the two states never hold together.
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(player.isPaused());
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.isPaused());
    // Stop gives up the play state but not the address, which lets the next Play work without
    // another SetUrl.
    EXPECT_EQ(player.url(), kClip);

    player.Play();
    player.SetUrl("");
    EXPECT_EQ(player.url(), "");
    EXPECT_FALSE(player.isPlaying()) << "clearing the address stops the video";
}

TEST_F(VideoPlayerTest, PlayWithoutAnAddressWarnsAndStaysStopped) {
    VideoPlayer& player = MakePlayer();

    player.Play();

    ExpectWarning("VideoPlayer.Play");
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
