#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
}

// Spawns an effect (a rocket's blast) where its projectile ends: at the hit, at the end of its life, or where it
// explodes on demand. Lives on the projectile template beside its projectile control.
class ProjectileImpactSpawner final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> impactPrefab;

    static void Describe(engine::TypeTable<ProjectileImpactSpawner>& table);

protected:
    void Start() override;

private:
    void OnProjectileEnd(engine::RaycastHit hit);
};
