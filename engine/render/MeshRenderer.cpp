/*
 * Registers Renderer as the base and adds no fields.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeTable.h"

namespace engine {

void MeshRenderer::Describe(TypeTable<MeshRenderer>& table) {
    table.Base<Renderer>();
}

}  // namespace engine
