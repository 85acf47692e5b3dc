#include "engine/core/EngineTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterSceneTypes(registry);
}

}  // namespace engine
