/*
 * Plays one fixed clip through the base player, with the stored loop and volume and a random
 * pitch.
 */
#include "addon/core/qvAudioClipPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

void qvAudioClipPlayer::Play() {
    if (!Source || !clip) {
        return;
    }
    Play(clip);
}

void qvAudioClipPlayer::Describe(TypeTable<qvAudioClipPlayer>& table) {
    table.Base<qvAudioPlayer>();
    table.Field("clip", &qvAudioClipPlayer::clip);
}
