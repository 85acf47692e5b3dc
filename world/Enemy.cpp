/*
 * Looks the collider up afresh on each call; nothing is cached.
 */
#include "world/Enemy.h"

#include "engine/physics/Collider.h"

using namespace engine;

Collider* Enemy::FindCollider() const {
    return GetComponent<Collider>();
}

void Enemy::Describe(TypeTable<Enemy>& /*table*/) {}
