#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// Sets off the explosion dealer on its object `delay` seconds after it appears (the dealer is ready after its
// first frame). Lives on a blast effect template.
class ExplosionFuse final : public engine::Behaviour {
public:
    float delay = 0.05f;

    void Detonate();

    static void Describe(engine::TypeTable<ExplosionFuse>& table);

protected:
    void Start() override;
};
