#include "engine/core/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/TypeTable.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterAnimTypes(registry);
}

}  // namespace engine
