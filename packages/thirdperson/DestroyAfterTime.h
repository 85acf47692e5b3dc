#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Removes its object a while after it appears: effects, shells, dropped items, dead bodies. Lives on the object
// it removes; the countdown starts at the object's start step. A spawner that reuses the object removes this
// component first.
class DestroyAfterTime final : public engine::Behaviour {
public:
    float delay = 5.0f;  // seconds of game time

    static void Describe(engine::TypeTable<DestroyAfterTime>& table);

protected:
    void Start() override;
};
