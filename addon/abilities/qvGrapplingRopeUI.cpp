/*
 * Registers the counter panel's background, amount text and SetActive by name in the type table;
 * all three are inherited members.
 */
#include "addon/abilities/qvGrapplingRopeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;

void qvGrapplingRopeUI::Describe(TypeTable<qvGrapplingRopeUI>& table) {
    table.Base<qvBehaviour>();
    table.Field("background", &qvGrapplingRopeUI::background);
    table.Field("amountText", &qvGrapplingRopeUI::amountText);
    table.Operation("SetActive", &qvGrapplingRopeUI::SetActive);
}
