#include "world/DummyRobots.h"

using namespace engine;

void DummyRobots::Describe(TypeTable<DummyRobots>& table) {
    table.Field("PickedUp", &DummyRobots::PickedUp);
}
