#include "addon/vehicles/qvVWLauncher.h"

#include "engine/core/Transform.h"

using namespace engine;

void qvVWLauncher::Describe(TypeTable<qvVWLauncher>& table) {
    table.Base<qvBehaviour>();
    table.Field("weaponHolderContainerList", &qvVWLauncher::weaponHolderContainerList);
}
