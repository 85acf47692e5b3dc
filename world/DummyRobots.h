#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// World marker of an unlockable body, vehicle or mode start. Lives on the marker object; the distance culling
// leaves a marker off while its body or vehicle is in use.
//
// So far the in-use flag; the marker's triggers arrive with the trigger router work.
class DummyRobots final : public engine::Behaviour {
public:
    bool PickedUp = false;  // its body or vehicle is in use

    static void Describe(engine::TypeTable<DummyRobots>& table);
};
