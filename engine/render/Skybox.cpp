/*
 * Lets scene data set the sky material under the name "material".
 */
#include "engine/render/Skybox.h"

#include "engine/core/TypeTable.h"
#include "engine/render/Material.h"

namespace engine {

void Skybox::Describe(TypeTable<Skybox>& table) {
    table.Field("material", &Skybox::material);
}

}  // namespace engine
