/*
 * Registers the outline's settings in the type table under their scene data names.
 */
#include "engine/render/Outline.h"

#include "engine/core/TypeTable.h"

namespace engine {

void Outline::Describe(TypeTable<Outline>& table) {
    table.Field("OutlineMode", &Outline::OutlineMode);
    table.Field("OutlineColor", &Outline::OutlineColor);
    table.Field("OutlineWidth", &Outline::OutlineWidth);
}

}  // namespace engine
