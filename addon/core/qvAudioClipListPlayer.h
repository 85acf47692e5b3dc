#pragma once

#include "addon/core/qvAudioPlayer.h"
#include "engine/core/TypeTable.h"

#include <vector>

class qvAudioClipListSO;

// Plays a clip picked at random from its list asset.
class qvAudioClipListPlayer final : public qvAudioPlayer {
public:
    engine::Ref<qvAudioClipListSO> audioClipList;

    using qvAudioPlayer::Play;
    // Nothing without a source, a list or clips in it.
    void Play() override;
    // A clip picked at random from `clips`, at a random pitch within `range`.
    void PlayRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips, bool clipLoop, float range,
                    float clipVolume);

    static void Describe(engine::TypeTable<qvAudioClipListPlayer>& table);
};
