/*
 * Adds Transform to the registry itself, then passes the same registry to the scene, animation,
 * render and audio registration functions, in that order.
 */
#include "engine/core/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/TypeTable.h"
#include "engine/scene/SceneTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeTable.h"
#include "engine/render/RenderTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterSceneTypes(registry);
    RegisterAnimTypes(registry);
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
}

}  // namespace engine
