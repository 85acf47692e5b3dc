#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
}

// Holds a vehicle slot for the scene; nothing reads it yet. One in the gameplay scene; instance is set at its
// creation step.
class VehicleHandler final : public engine::Behaviour {
public:
    static inline engine::Ref<VehicleHandler> instance;

    engine::Ref<engine::GameObject> Vehicle;

    static void Describe(engine::TypeTable<VehicleHandler>& table);

protected:
    void Awake() override;
};
