#include "engine/core/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeTable.h"
#include "engine/render/RenderTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
}

}  // namespace engine
