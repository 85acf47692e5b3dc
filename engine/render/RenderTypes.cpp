/*
 * Tells the type registry which render classes exist and by which names, then sets up material
 * loading. Scene data names a component's class by these strings, so changing one makes scenes
 * that use the old name fail validation.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera>("Camera");
    // Renderer's constructor is protected, so only its subclasses can be made.
    registry.Add<Renderer>("Renderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<MeshFilter>("MeshFilter");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<Light>("Light");
    registry.Add<LensFlare>("LensFlare");
    registry.Add<TextMesh>("TextMesh");
    registry.Add<Outline>("Outline");
    registry.Add<Skybox>("Skybox");
    // A material is an asset, not a component, so it gets a loader here.
    Material::RegisterLoader();
}

}  // namespace engine
