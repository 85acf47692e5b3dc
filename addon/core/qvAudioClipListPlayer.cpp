/*
 * Picks one clip of a list at random and hands it to the base player, which sets up the source and
 * starts it. Play uses the list asset and the stored settings, while PlayRandom takes both from
 * its caller.
 */
#include "addon/core/qvAudioClipListPlayer.h"

#include "addon/core/qvAudioClipListSO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

using namespace engine;

void qvAudioClipListPlayer::Play() {
    const qvAudioClipListSO* clips = audioClipList.Resolve();
    if (!Source || clips == nullptr || clips->list.empty()) {
        return;
    }
    PlayRandom(clips->list, loop, pitchRange, volume);
}

void qvAudioClipListPlayer::PlayRandom(const std::vector<Ref<AudioClip>>& clips, bool clipLoop, float range,
                                       float clipVolume) {
    if (clips.empty()) {
        return;
    }
    // The upper bound is the list's size, so the pick relies on Range leaving that end out: three
    // clips give index 0, 1 or 2.
    const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())));
    Play(clips[pick], RandomPitch(range), clipLoop, clipVolume);
}

void qvAudioClipListPlayer::Describe(TypeTable<qvAudioClipListPlayer>& table) {
    table.Base<qvAudioPlayer>();
    table.Field("audioClipList", &qvAudioClipListPlayer::audioClipList);
}
