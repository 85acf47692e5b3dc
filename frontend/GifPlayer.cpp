/*
 * Advances a looping picture index on a game-time timer and puts the chosen sprite on the image
 * that Start finds on the same object.
 */
#include "frontend/GifPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

using namespace engine;

void GifPlayer::Start() {
    // Replaces whatever the scene data put in this field.
    spriteRenderer = Ref<Image>(GetGameObject().GetComponent<Image>());
}

void GifPlayer::Update() {
    if (frames.empty()) {
        return;
    }
    timer += Time::deltaTime();
    // One picture per engine frame at most: after a long frame the flip-book lags rather than skips.
    if (timer < frameTime) {
        return;
    }
    // Subtracting instead of zeroing keeps the overshoot: at 0.12 s with a frameTime of 0.1, the
    // next picture starts with 0.02 s counted.
    timer -= frameTime;
    currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
    if (Image* image = spriteRenderer.Resolve()) {
        image->SetSprite(frames[static_cast<std::size_t>(currentFrameIndex)]);
    }
}

void GifPlayer::Describe(TypeTable<GifPlayer>& table) {
    table.Field("frames", &GifPlayer::frames);
    table.Field("frameTime", &GifPlayer::frameTime);
    table.Field("spriteRenderer", &GifPlayer::spriteRenderer);
    table.Field("currentFrameIndex", &GifPlayer::currentFrameIndex);
    table.Field("timer", &GifPlayer::timer);
}
