#pragma once

#include "world/vObjectPoolingFamily.h"

class vZonePosition;

// The pooled-object part of an object a spawn zone made (see vObjectPoolingFamily): it counts in the zone, and a
// boss's death stops only that zone.
class vObjectPoolingZone final : public vObjectPoolingFamily<vZonePosition> {
public:
    static void Describe(engine::TypeTable<vObjectPoolingZone>& table);
};
