/*
 * Fills a progress bar over a set time and changes the message and picture beside it while it
 * runs. OnEnable prepares the widgets and starts a routine that advances elapsedTime once per
 * frame, derives the progress from it and ends in OnLoadingComplete. The progress is purely a
 * timer: no real loading work is measured here.
 */
#include "frontend/LoadingBarController.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;

namespace {
constexpr float kMessageSeconds = 1.0f;
constexpr float kImageSeconds = 2.0f;
}  // namespace

void LoadingBarController::OnEnable() {
    if (Slider* bar = loadingBar.Resolve()) {
        bar->SetValue(0.0f);
    }
    if (!imageSprites.empty()) {
        ShowImage(0);
    }
    StartRoutine(UpdateLoadingBar());
}

void LoadingBarController::OnLoadingComplete() {
    if (Text* message = loadingMessage.Resolve()) {
        message->SetText("Loading Complete!");
    }
    Debug::Log("Game Loaded!");
}

Routine LoadingBarController::UpdateLoadingBar() {
    while (elapsedTime < loadingDuration) {
        float frameSeconds = Time::deltaTime();
        elapsedTime += frameSeconds;
        currentProgress = loadingDuration > 0.0f ? Mathf::Clamp01(elapsedTime / loadingDuration) : 1.0f;
        if (Slider* bar = loadingBar.Resolve()) {
            bar->SetValue(currentProgress);
        }
        // The remainder is smaller than this frame's time only in the frame that crossed a whole second.
        if (frameSeconds > std::fmod(elapsedTime, kMessageSeconds)) {
            ShowRandomMessage();
        }
        if (frameSeconds > std::fmod(elapsedTime, kImageSeconds)) {
            ShowNextImage();
        }
        co_await WaitNextFrame();
    }
    OnLoadingComplete();
}

void LoadingBarController::ShowRandomMessage() {
    if (messages.empty()) {
        return;
    }
    Text* message = loadingMessage.Resolve();
    if (message == nullptr) {
        return;
    }
    // The draw is independent of the last one, so the same message can come up twice running.
    int index = Random::Range(0, static_cast<int>(messages.size()));
    message->SetText(messages[static_cast<std::size_t>(index)]);
}

void LoadingBarController::ShowNextImage() {
    if (imageSprites.empty()) {
        return;
    }
    // Wraps at the end: with three pictures, index 2 is followed by 0.
    currentImageIndex = (currentImageIndex + 1) % static_cast<int>(imageSprites.size());
    ShowImage(currentImageIndex);
}

// The index is not checked here; callers must make sure that imageSprites is not empty and that
// the index lies within it.
void LoadingBarController::ShowImage(int index) {
    if (Image* image = loadingImage.Resolve()) {
        image->SetSprite(imageSprites[static_cast<std::size_t>(index)]);
    }
}

void LoadingBarController::Describe(TypeTable<LoadingBarController>& table) {
    table.Field("loadingBar", &LoadingBarController::loadingBar);
    table.Field("loadingMessage", &LoadingBarController::loadingMessage);
    table.Field("loadingImage", &LoadingBarController::loadingImage);
    table.Field("loadingDuration", &LoadingBarController::loadingDuration);
    table.Field("imageSprites", &LoadingBarController::imageSprites);
    table.Field("messages", &LoadingBarController::messages);
    table.Field("currentProgress", &LoadingBarController::currentProgress);
    table.Field("currentImageIndex", &LoadingBarController::currentImageIndex);
    table.Field("elapsedTime", &LoadingBarController::elapsedTime);
    table.Operation("OnLoadingComplete", &LoadingBarController::OnLoadingComplete);
}
