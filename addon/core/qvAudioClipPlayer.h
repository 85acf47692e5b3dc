#pragma once

#include "addon/core/qvAudioPlayer.h"
#include "engine/core/TypeTable.h"

// Plays its one clip.
class qvAudioClipPlayer final : public qvAudioPlayer {
public:
    engine::Ref<engine::AudioClip> clip;

    using qvAudioPlayer::Play;
    // Nothing without a source or a clip.
    void Play() override;

    static void Describe(engine::TypeTable<qvAudioClipPlayer>& table);
};
