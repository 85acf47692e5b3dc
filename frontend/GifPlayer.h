#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// A flip-book: shows `frames` one after the other on the UI image of its own object, one every frameTime
// seconds of game time, looping. With no frames it shows nothing and stands still.
class GifPlayer final : public engine::Behaviour {
public:
    // Design fields.
    std::vector<engine::Ref<engine::Sprite>> frames;
    float frameTime = 0.1f;  // seconds per picture
    engine::Ref<engine::Image> spriteRenderer;
    int currentFrameIndex = 0;
    float timer = 0.0f;

    static void Describe(engine::TypeTable<GifPlayer>& table);

protected:
    void Start() override;
    void Update() override;
};
