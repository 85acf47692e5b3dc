/*
 * Lists the flare's brightness, colour, fade speed and picture name in its type table, under their
 * member names.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/TypeTable.h"

namespace engine {

void LensFlare::Describe(TypeTable<LensFlare>& table) {
    table.Field("brightness", &LensFlare::brightness);
    table.Field("color", &LensFlare::color);
    table.Field("fadeSpeed", &LensFlare::fadeSpeed);
    table.Field("flare", &LensFlare::flare);
}

}  // namespace engine
