#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/TypeTable.h"

#include <string>

// An air bubble to pick up under water. Lives on a trigger volume; a swimmer with the right tag and less than full
// oxygen that touches it gets some oxygen back and the pick-up is gone. A swimmer at full oxygen leaves it.
class qvOxygenItem final : public qvBehaviour {
public:
    bool useRandom = true;
    qvFloatMinMax value{10.0f, 50.0f, 0.0f};  // without useRandom the amount is `max`
    std::string tagFilter = "Player";

    static void Describe(engine::TypeTable<qvOxygenItem>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
