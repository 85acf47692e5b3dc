/*
 * Tells a swimmer to leave the water when its collider enters this volume.
 */
#include "addon/abilities/qvMSwimmingExitWaterTrigger.h"

#include "addon/abilities/qvSwimming.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using namespace engine;

void qvMSwimmingExitWaterTrigger::OnTriggerEnter(Collider& other) {
    // The component must be on the collider's own object; others are ignored.
    if (qvSwimming* swimming = other.GetGameObject().GetComponent<qvSwimming>()) {
        swimming->ExitWater();
    }
}

void qvMSwimmingExitWaterTrigger::Describe(TypeTable<qvMSwimmingExitWaterTrigger>& table) {
    table.Base<qvBehaviour>();
}
