/*
 * Keeps an address and two flags, and SetUrl, Play, Pause and Stop move between stopped, playing
 * and paused. The flags are never both true.
 */
#include "frontend/VideoPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebUrl.h"

using namespace engine;

void VideoPlayer::SetUrl(std::string address) {
    if (address.empty()) {
        Stop();
        url_.clear();
        return;
    }
    // The refusal never echoes the address: it may carry a key.
    if (!WebUrl::TryParse(address)) {
        Debug::LogWarning("VideoPlayer.SetUrl: '{}' refused an address that is not a plain http or https link",
                          GetGameObject().GetName());
        return;
    }

    // Setting the same address again leaves playback as it is; a different one stops it first, so
    // the flags never describe an address that was replaced.
    if (address != url_) {
        Stop();
    }
    url_ = std::move(address);
}

void VideoPlayer::Play() {
    if (url_.empty()) {
        Debug::LogWarning("VideoPlayer.Play: '{}' has no address to play", GetGameObject().GetName());
        return;
    }
    playing_ = true;
    paused_ = false;
}

// Pausing a stopped player does nothing, so paused_ means that playback had begun.
void VideoPlayer::Pause() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
}

void VideoPlayer::Describe(TypeTable<VideoPlayer>& table) {
    table.Field("isLooping", &VideoPlayer::isLooping);
    table.Property("url", &VideoPlayer::url, &VideoPlayer::SetUrl);
    table.Operation("Play", &VideoPlayer::Play);
    table.Operation("Pause", &VideoPlayer::Pause);
    table.Operation("Stop", &VideoPlayer::Stop);
}
