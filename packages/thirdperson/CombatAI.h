#pragma once

#include "addon/core/qvControlAI.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

// An AI character that fights its current target: attacks when it is within attackDistance and the time between
// attacks has run out, and turns on whoever hurts it. What an attack is belongs to the melee and shooter AI.
// Lives on the character's root as its motor and controller.
class CombatAI : public qvControlAI {
public:
    float attackDistance = 1.6f;   // meters
    float minTimeToAttack = 1.0f;  // seconds between attacks, drawn between these
    float maxTimeToAttack = 2.5f;
    float attackTimer = 0.0f;  // seconds until the next attack may start
    bool isAttacking = false;

    // A living target within reach, the timer run out, not dead, not in an action.
    [[nodiscard]] virtual bool CanAttack() const;
    // Starts an attack and draws the time to the next.
    virtual void Attack();
    // The entry every dealer's damage arrives through (the hero's powers and limbs, weapons): the character takes
    // it, and a living AI turns on a sender it is meant to fight.
    void TakeDamage(DamageRecord damage) override;

    static void Describe(engine::TypeTable<CombatAI>& table);

protected:
    void UpdateAI() override;
};
