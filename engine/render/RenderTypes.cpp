#include "engine/render/RenderTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Renderer>("Renderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Material::RegisterLoader();
}

}  // namespace engine
