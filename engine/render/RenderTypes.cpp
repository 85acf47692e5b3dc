#include "engine/render/RenderTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera");
}

}  // namespace engine
