#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A turntable: turns its object about the world up axis as the engine's "Horizontal" axis says. Lives on the
// object to be turned; no code calls it.
class PlayerRotation final : public engine::Behaviour {
public:
    float rotationSpeed = 100.0f;  // degrees per second per unit of input

    static void Describe(engine::TypeTable<PlayerRotation>& table);

protected:
    void Update() override;
};
