#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Marks an object that floats on a wave surface. No behaviour yet: floating objects are placed at the surface by
// the scene.
class qvWaveObjectBuoyancy final : public qvBehaviour {
public:
    static void Describe(engine::TypeTable<qvWaveObjectBuoyancy>& table);
};
