/*
 * Start schedules Detonate by the name under which Describe registers it, so the two strings must
 * stay the same.
 */
#include "addon/vehicles/ExplosionFuse.h"

#include "addon/vehicles/qvVWDealExplosionDamage.h"

using namespace engine;

void ExplosionFuse::Start() {
    Invoke("Detonate", delay);
}

void ExplosionFuse::Detonate() {
    // An object without a dealer lets the fuse run out with no effect.
    if (qvVWDealExplosionDamage* explosion = GetComponent<qvVWDealExplosionDamage>()) {
        explosion->ApplyExplosionForce();
    }
}

void ExplosionFuse::Describe(TypeTable<ExplosionFuse>& table) {
    table.Field("delay", &ExplosionFuse::delay);
    table.Operation("Detonate", &ExplosionFuse::Detonate);
}
