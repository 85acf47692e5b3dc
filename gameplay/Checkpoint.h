#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

#include <functional>

// A trigger volume that reports anything entering it through `CheckpointActivated`, which another component may
// set (nothing sets it by default). Lives on each checkpoint of the distance mission.
class Checkpoint final : public engine::Behaviour {
public:
    std::function<void()> CheckpointActivated;

    static void Describe(engine::TypeTable<Checkpoint>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
