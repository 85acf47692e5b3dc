#include "engine/core/EngineTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/input/InputTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add<Transform>("Transform");
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace engine
