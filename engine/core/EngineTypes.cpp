#include "engine/core/EngineTypes.h"

#include "engine/core/TypeTable.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
}

}  // namespace engine
