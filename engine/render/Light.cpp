/*
 * Lists the light's fields in its type table under their member names; type, shadows and
 * renderMode are enums whose numbers the header fixes to match scene data.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeTable.h"

namespace engine {

void Light::Describe(TypeTable<Light>& table) {
    table.Field("type", &Light::type);
    table.Field("color", &Light::color);
    table.Field("intensity", &Light::intensity);
    table.Field("range", &Light::range);
    table.Field("spotAngle", &Light::spotAngle);
    table.Field("shadows", &Light::shadows);
    table.Field("shadowStrength", &Light::shadowStrength);
    table.Field("renderMode", &Light::renderMode);
    table.Field("cullingMask", &Light::cullingMask);
    table.Field("flare", &Light::flare);
}

}  // namespace engine
