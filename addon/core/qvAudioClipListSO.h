#pragma once

#include "addon/core/qvScriptableObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// A named list of clips that several players share (footsteps, impacts). An asset: scene data names it, and it
// is read from assets/AudioClipLists/<name>.json as {"list": ["ClipName", ...]}.
class qvAudioClipListSO final : public qvScriptableObject {
public:
    std::vector<engine::Ref<engine::AudioClip>> list;

    explicit qvAudioClipListSO(std::string name);

    static void RegisterLoader();
};
