#include "addon/abilities/qvMultiJump.h"

using namespace engine;

void qvMultiJump::Describe(TypeTable<qvMultiJump>& table) {
    table.Field("isAvailable", &qvMultiJump::isAvailable);
}
