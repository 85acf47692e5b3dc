/*
 * Runs the registration functions of the nine engine modules on one registry, in a fixed sequence:
 * core first, then scene, then the modules for animation, drawing, sound, input, UI, physics and
 * navigation.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterSceneTypes(registry);
    RegisterAnimTypes(registry);
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterNavTypes(registry);
}

}  // namespace engine
