/*
 * Leaves an impact object where a projectile ends: Start subscribes to the projectile's end event,
 * and the handler copies the template.
 */
#include "addon/vehicles/ProjectileImpactSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/ObjectContainer.h"
#include "packages/thirdperson/ProjectileControl.h"

using namespace engine;

void ProjectileImpactSpawner::Start() {
    if (ProjectileControl* control = GetComponent<ProjectileControl>()) {
        control->onDestroyProjectile.Subscribe(*this, &ProjectileImpactSpawner::OnProjectileEnd);
    }
}

// The hit is not used; place and rotation come from the projectile's own transform.
void ProjectileImpactSpawner::OnProjectileEnd(RaycastHit /*hit*/) {
    const GameObject* original = impactPrefab.Resolve();
    if (original == nullptr) {
        return;
    }
    // Parented to the shared container rather than the projectile, so the impact does not depend
    // on the projectile's lifetime.
    GameObject& impact =
        Instantiate(*original, GetTransform().GetPosition(), GetTransform().GetRotation(), &ObjectContainer::GetRoot());
    // Lets the template itself be kept inactive.
    impact.SetActive(true);
}

void ProjectileImpactSpawner::Describe(TypeTable<ProjectileImpactSpawner>& table) {
    table.Field("impactPrefab", &ProjectileImpactSpawner::impactPrefab);
}
