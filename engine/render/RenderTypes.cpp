#include "engine/render/RenderTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Renderer>("Renderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    Material::RegisterLoader();
}

}  // namespace engine
