#include "engine/core/EngineTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/input/InputTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterInputTypes(registry);
}

}  // namespace engine
