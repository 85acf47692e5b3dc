#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

// A graphic under a screen point, from the event system's hit test.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the canvas it draws with
    int depth = 0;         // draw order: higher draws later, on top
    Vector2 screenPosition;

    // True while the hit object lives.
    [[nodiscard]] bool IsValid() const;
};

}  // namespace engine
