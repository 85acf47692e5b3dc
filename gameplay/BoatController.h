#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Marks the boat template of the shark hunt. No behaviour of its own.
class BoatController final : public engine::Behaviour {
public:
    static void Describe(engine::TypeTable<BoatController>& table);
};
