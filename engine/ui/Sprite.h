#pragma once

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <string>

namespace engine {

// A picture by name. The art itself belongs to the window; the game only needs the name and the size in
// pixels. Scene data names sprites as assets ("sprite": "HeartIcon"); a sprite nobody made is made on first
// use with the default size.
class Sprite final : public Object {
public:
    static constexpr Vector2 kDefaultSize{100.0f, 100.0f};

    Sprite(std::string name, Vector2 size);

    float pixelsPerUnit = 100.0f;

    [[nodiscard]] Vector2 GetSize() const { return size_; }
    [[nodiscard]] Rect GetRect() const { return Rect(Vector2::zero, size_); }

    // Makes (or replaces) a named sprite owned by the asset store: tests and generated content.
    static Ref<Sprite> Create(const std::string& name, Vector2 size = kDefaultSize);
    // Lets the asset store make sprites by name on request.
    static void RegisterLoader();

private:
    Vector2 size_;
};

}  // namespace engine
