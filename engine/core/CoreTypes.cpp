/*
 * Binds the class Transform to the name "Transform" in the given registry.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

namespace engine {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
}

}  // namespace engine
