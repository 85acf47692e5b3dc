#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A placeholder the weather scene carries; it does nothing yet.
class ObjectSpawner final : public engine::Behaviour {
public:
    static void Describe(engine::TypeTable<ObjectSpawner>& /*table*/) {}
};
