#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The car controller package's chase camera: follows `playerCar` while the player drives. Lives on the car
// camera object, switched on only while driving.
class CarCamera final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerCar;

    static void Describe(engine::TypeTable<CarCamera>& table);
};
