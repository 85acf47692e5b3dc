#include "engine/input/ButtonHandler.h"

#include "engine/input/CrossPlatformInputManager.h"

namespace engine {

void ButtonHandler::SetDownState() {
    CrossPlatformInputManager::SetButtonDown(Name);
}

void ButtonHandler::SetUpState() {
    CrossPlatformInputManager::SetButtonUp(Name);
}

void ButtonHandler::SetAxisPositiveState() {
    CrossPlatformInputManager::SetAxisPositive(Name);
}

void ButtonHandler::SetAxisNeutralState() {
    CrossPlatformInputManager::SetAxisZero(Name);
}

void ButtonHandler::SetAxisNegativeState() {
    CrossPlatformInputManager::SetAxisNegative(Name);
}

void ButtonHandler::Describe(TypeTable<ButtonHandler>& table) {
    table.Field("Name", &ButtonHandler::Name);
    table.Operation("SetDownState", &ButtonHandler::SetDownState);
    table.Operation("SetUpState", &ButtonHandler::SetUpState);
    table.Operation("SetAxisPositiveState", &ButtonHandler::SetAxisPositiveState);
    table.Operation("SetAxisNeutralState", &ButtonHandler::SetAxisNeutralState);
    table.Operation("SetAxisNegativeState", &ButtonHandler::SetAxisNegativeState);
}

}  // namespace engine
