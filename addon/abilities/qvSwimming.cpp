#include "addon/abilities/qvSwimming.h"

#include "engine/core/Debug.h"

using namespace engine;

void qvSwimming::ExitWater() {
    Debug::Log("ExitWater()");
    isOnAction = false;
    SwimMode = SwimModeAnimatorState::None;
}

void qvSwimming::Describe(TypeTable<qvSwimming>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvSwimming::isAvailable);
    table.Operation("ExitWater", &qvSwimming::ExitWater);
}
