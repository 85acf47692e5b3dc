/*
 * Registers the ButtonHandler component with the type registry under its class name.
 */
#include "engine/input/InputTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/input/ButtonHandler.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<ButtonHandler>("ButtonHandler");
}

}  // namespace engine
