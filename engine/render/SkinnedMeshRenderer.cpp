/*
 * Names the skinned mesh's own fields for scene data and takes in Renderer's, so materials and the
 * local box can be set too.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/TypeTable.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeTable<SkinnedMeshRenderer>& table) {
    table.Base<Renderer>();
    table.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    table.Field("bones", &SkinnedMeshRenderer::bones);
    table.Field("rootBone", &SkinnedMeshRenderer::rootBone);
    table.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

}  // namespace engine
