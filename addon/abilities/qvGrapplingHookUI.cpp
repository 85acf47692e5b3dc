/*
 * Registers the panel's background, its amount text and its SetActive operation by name, on top of
 * what qvBehaviour registers.
 */
#include "addon/abilities/qvGrapplingHookUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;

void qvGrapplingHookUI::Describe(TypeTable<qvGrapplingHookUI>& table) {
    table.Base<qvBehaviour>();
    table.Field("background", &qvGrapplingHookUI::background);
    table.Field("amountText", &qvGrapplingHookUI::amountText);
    table.Operation("SetActive", &qvGrapplingHookUI::SetActive);
}
