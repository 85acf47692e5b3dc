#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Text;
}

// One line of a vehicle's ammunition panel: the weapon's name and the rounds left.
class qvVehicleAmmoItem : public qvBehaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::TypeTable<qvVehicleAmmoItem>& table);
};
