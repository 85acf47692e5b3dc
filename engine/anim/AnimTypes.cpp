/*
 * Makes the animation module known to the engine: its two components go into the given registry by
 * name, while the asset loaders register through their own static calls.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipLoader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/TypeTable.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
    registry.Add<Animator>("Animator");
    registry.Add<Animation>("Animation");
    AnimatorControllerLoader::RegisterAssetLoader();
    AnimationClipLoader::RegisterAssetLoader();
}

}  // namespace engine
