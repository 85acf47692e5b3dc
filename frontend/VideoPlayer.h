#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

#include <string>

// Plays a video streamed from a web address. Headless and desktop runs draw no video: the player keeps the
// address it was given and whether it is playing, for the window and for tests to read.
//
// Only http and https addresses are taken, so an address that came over the network cannot point the player
// at a local file; anything else is refused with a warning and the old address stays.
class VideoPlayer final : public engine::Behaviour {
public:
    bool isLooping = false;

    [[nodiscard]] const std::string& url() const { return url_; }
    // An empty address clears the player (and stops it).
    void SetUrl(std::string address);

    // Starts (or resumes) the video at url; without one it warns and stays stopped.
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isPaused() const { return paused_; }

    static void Describe(engine::TypeTable<VideoPlayer>& table);

private:
    std::string url_;
    bool playing_ = false;
    bool paused_ = false;
};
