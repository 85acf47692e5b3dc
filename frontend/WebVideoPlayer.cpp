#include "frontend/WebVideoPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "engine/net/WebQuery.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Settings.h"
#include "frontend/VideoPlayer.h"

#include <optional>

using namespace engine;

void WebVideoPlayer::Start() {
    StartRoutine(GetVideoUrl());
}

Routine WebVideoPlayer::GetVideoUrl() {
    ServiceSettings service = LoadServiceSettings();
    if (service.endpoint.empty()) {
        Debug::LogWarning("WebVideoPlayer.GetVideoUrl: no video service endpoint in settings/{}.json", kSettingsName);
        co_return;
    }

    // The request lives in this routine's frame: stopping the routine destroys it, which cancels the transfer.
    WebRequest request = WebRequest::Get(MakeRequestUrl(service));
    request.SetTimeout(service.timeoutSeconds);
    co_await request.SendWebRequest();

    if (request.result() != WebRequestResult::Success) {
        Debug::LogError("Failed to get video URL: {}", request.error());
        request.Dispose();
        co_return;
    }
    videoUrl = ParseVideoUrl(request.downloadHandler().text());
    request.Dispose();
    if (videoUrl.empty()) {
        Debug::LogError("Failed to parse video URL.");
        co_return;
    }
    PlayVideo();
}

// The service answers with the video's details (duration, definition, region rules) but no address a player
// can stream, so there is nothing to take from it yet; the caller reports the empty answer as a parse failure.
std::string WebVideoPlayer::ParseVideoUrl(std::string_view) {
    return {};
}

WebVideoPlayer::ServiceSettings WebVideoPlayer::LoadServiceSettings() {
    ServiceSettings service;
    std::optional<Value> settings = Settings::Load(kSettingsName);
    if (!settings) {
        return service;
    }
    if (const Value* endpoint = settings->Find("endpoint"); endpoint != nullptr && endpoint->IsString()) {
        service.endpoint = endpoint->AsString();
    }
    if (const Value* key = settings->Find("key"); key != nullptr && key->IsString()) {
        service.key = key->AsString();
    }
    if (const Value* timeout = settings->Find("timeoutSeconds"); timeout != nullptr && timeout->IsNumber()) {
        service.timeoutSeconds = static_cast<float>(timeout->AsDouble());
    }
    return service;
}

std::string WebVideoPlayer::MakeRequestUrl(const ServiceSettings& service) const {
    return WebQuery()
        .Append("id", webVideoId)
        .Append("key", service.key)
        .Append("part", "contentDetails")
        .AppendToUrl(service.endpoint);
}

void WebVideoPlayer::PlayVideo() {
    VideoPlayer* player = videoPlayer.Resolve();
    if (player == nullptr) {
        Debug::LogWarning("WebVideoPlayer.GetVideoUrl: '{}' has no video player", GetGameObject().GetName());
        return;
    }
    player->SetUrl(videoUrl);
    if (player->url() != videoUrl) {
        return;  // refused, with the player's own warning
    }
    player->Play();
}

void WebVideoPlayer::Describe(TypeTable<WebVideoPlayer>& table) {
    table.Field("webVideoId", &WebVideoPlayer::webVideoId);
    table.Field("videoUrl", &WebVideoPlayer::videoUrl);
    table.Field("videoPlayer", &WebVideoPlayer::videoPlayer);
    table.Operation("GetVideoUrl", &WebVideoPlayer::GetVideoUrl);
}
