/*
 * Casts a ray along the muzzle for each shot and gives ShootAt the hit point, shifted at random.
 */
#include "addon/vehicles/qvVWGroupingGunWeapon.h"

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kSkyAimDistance = 100.0f;  // meters ahead of the muzzle when it looks at nothing

}  // namespace

Vector3 qvVWGroupingGunWeapon::ScatteredAimPoint() const {
    Vector3 origin = GetMuzzlePosition();
    Vector3 forward = GetMuzzleForward();
    if (std::optional<RaycastHit> hit = Physics::Raycast(origin, forward, maxDamageDistance, hitLayer.value)) {
        // The sample lies in the unit circle, so max bounds the shift: with max 3, a sample of
        // (0.5, -0.2) moves the point by (1.5, -0.6, 0). Each hit draws afresh, so two calls from
        // one muzzle pose can differ.
        Vector2 scatter = Random::insideUnitCircle() * groupingRange.max;
        return hit->point + Vector3(scatter.x, scatter.y, 0.0f);
    }
    return origin + forward * kSkyAimDistance;
}

void qvVWGroupingGunWeapon::Shoot(Ref<Transform> shooter, const ShotResult& successfulShot) {
    ShootAt(ScatteredAimPoint(), shooter, successfulShot);
}

void qvVWGroupingGunWeapon::Describe(TypeTable<qvVWGroupingGunWeapon>& table) {
    table.Base<vShooterWeaponBase>();
    table.Field("groupingRange", &qvVWGroupingGunWeapon::groupingRange);
    table.Field("debugMode", &qvVWGroupingGunWeapon::debugMode);
}
