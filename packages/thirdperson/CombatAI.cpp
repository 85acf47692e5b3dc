/*
 * Adds an attack timer and retaliation to the controlled AI. UpdateAI runs the timer down,
 * CanAttack reads it, and Attack draws a new random wait.
 */
#include "packages/thirdperson/CombatAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void CombatAI::UpdateAI() {
    attackTimer = std::max(attackTimer - Time::deltaTime(), 0.0f);
    qvControlAI::UpdateAI();
}

bool CombatAI::CanAttack() const {
    return !isDead && !customAction && attackTimer <= 0.0f && currentTarget && !IsTargetDead() &&
           TargetDistance() <= attackDistance;
}

// Does not check CanAttack itself; the caller asks first.
void CombatAI::Attack() {
    attackTimer = Random::Range(minTimeToAttack, maxTimeToAttack);
    isAttacking = true;
}

void CombatAI::TakeDamage(DamageRecord damage) {
    // The base applies the hit first, so the isDead test below already reflects it and a killed
    // character picks no new target.
    qvControlAI::TakeDamage(damage);
    if (isDead) {
        return;
    }
    Transform* sender = damage.sender.Resolve();
    if (sender != nullptr && IsDetectable(sender->GetGameObject())) {
        currentTarget = damage.sender;
    }
}

void CombatAI::Describe(TypeTable<CombatAI>& table) {
    table.Base<qvControlAI>();
    table.Field("attackDistance", &CombatAI::attackDistance);
    table.Field("minTimeToAttack", &CombatAI::minTimeToAttack);
    table.Field("maxTimeToAttack", &CombatAI::maxTimeToAttack);
    table.Operation("Attack", &CombatAI::Attack);
}
