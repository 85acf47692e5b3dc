#include "engine/core/EngineTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterPhysicsTypes(registry);
}

}  // namespace engine
