/*
 * Judges a hit by its gameObject reference alone, not its graphic.
 */
#include "engine/ui/RaycastResult.h"

#include "engine/core/GameObject.h"

namespace engine {

bool RaycastResult::IsValid() const {
    return gameObject.IsValid();
}

}  // namespace engine
