#include "addon/abilities/qvMultiJump.h"

using namespace engine;

void qvMultiJump::Describe(TypeTable<qvMultiJump>& table) {
    table.Base<qvBehaviour>();
    table.Field("isAvailable", &qvMultiJump::isAvailable);
}
