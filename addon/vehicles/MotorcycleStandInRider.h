#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

class qvMotorcycleInput;

// Rides a motorcycle that has no seated rider, from the player's steer and throttle axes and the bike's own
// boost, handbrake and jump bindings, the way the rider will once the hero can mount: at start it takes the
// motorcycle into its ridden state, then every frame it passes the axes on. Steps aside whenever a real rider
// is on. Lives on the motorcycle's root beside its qvMotorcycleInput, or anywhere with `motorcycleInput` set.
class MotorcycleStandInRider final : public engine::Behaviour {
public:
    engine::Ref<qvMotorcycleInput> motorcycleInput;  // empty: the one on this object
    InputBinding horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    InputBinding verticallInput{"Vertical", "LeftAnalogVertical", "Vertical"};  // spelling as the rider's

    static void Describe(engine::TypeTable<MotorcycleStandInRider>& table);

protected:
    void Start() override;
    void Update() override;
};
