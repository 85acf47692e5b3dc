/*
 * Lists the editor display fields by name, so that scene data setting them can be read.
 */
#include "addon/core/qvBehaviour.h"

void qvBehaviour::Describe(engine::TypeTable<qvBehaviour>& table) {
    table.Field("openCloseEvents", &qvBehaviour::openCloseEvents);
    table.Field("openCloseWindow", &qvBehaviour::openCloseWindow);
    table.Field("selectedToolbar", &qvBehaviour::selectedToolbar);
}
