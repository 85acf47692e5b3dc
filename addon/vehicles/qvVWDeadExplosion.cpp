#include "addon/vehicles/qvVWDeadExplosion.h"

#include "engine/core/GameObject.h"

using namespace engine;

void qvVWDeadExplosion::Describe(TypeTable<qvVWDeadExplosion>& table) {
    table.Base<qvBehaviour>();
    table.Field("explosionFx", &qvVWDeadExplosion::explosionFx);
}
