#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <string_view>

class VideoPlayer;

// Asks the video service for the details of one video at start and hands the playable address to a video
// player. The service's endpoint, key and time-out are settings (assets/settings/video_service.json:
// {"endpoint": "https://...", "key": "...", "timeoutSeconds": 10}); the key is never logged.
//
// Errors go to the log as "Failed to get video URL: <reason>" (no answer, an error answer, a time-out) or
// "Failed to parse video URL." (an answer with no playable address), and leave the player untouched. The
// request is released however the routine ends, also when its object is destroyed or deactivated.
class WebVideoPlayer final : public engine::Behaviour {
public:
    // Design fields.
    std::string webVideoId;
    std::string videoUrl;  // the address taken from the last answer
    engine::Ref<VideoPlayer> videoPlayer;

    static constexpr std::string_view kSettingsName = "video_service";
    static constexpr float kDefaultTimeoutSeconds = 10.0f;

    // Started at Start.
    engine::Routine GetVideoUrl();

    // The playable address in the service's answer; empty when there is none.
    [[nodiscard]] static std::string ParseVideoUrl(std::string_view jsonResponse);

    static void Describe(engine::TypeTable<WebVideoPlayer>& table);

protected:
    void Start() override;

private:
    struct ServiceSettings {
        std::string endpoint;
        std::string key;
        float timeoutSeconds = kDefaultTimeoutSeconds;
    };

    [[nodiscard]] static ServiceSettings LoadServiceSettings();
    [[nodiscard]] std::string MakeRequestUrl(const ServiceSettings& service) const;
    void PlayVideo();
};
