#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
}

// Settings of a drivable mission, reward or tank car. Its presence marks a reward car. Lives on the car's root.
class CarHandler final : public engine::Component {
public:
    bool TankBool = false;         // a tank: collision damage is switched on when entered
    bool BoatBool = false;         // a boat: BoatParticle shows when entered
    bool EnableWeapon = false;     // the hub's car shooting button shows while this car is driven
    bool EnableCollision = false;  // set on entry for a tank
    engine::Ref<engine::GameObject> BoatParticle;

    static void Describe(engine::TypeTable<CarHandler>& table);
};
