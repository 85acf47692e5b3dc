/*
 * Runs an AI character's melee attacks on top of the combat base class. The melee manager holds
 * the attack state and supplies the attack id; UpdateAI copies that state into isAttacking, which
 * CanAttack reads to refuse a second attack during a running one.
 */
#include "packages/thirdperson/MeleeAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/MeleeManager.h"

using namespace engine;

namespace {
constexpr int kWeakAttack = Animator::StringToHash("WeakAttack");
constexpr int kAttackID = Animator::StringToHash("AttackID");
}  // namespace

void MeleeAI::Start() {
    qvControlAICombat::Start();
    if (!meleeManager) {
        meleeManager = GetGameObject().GetComponent<MeleeManager>();
    }
}

void MeleeAI::UpdateAI() {
    const MeleeManager* manager = meleeManager.Resolve();
    // Refreshed before the base update, so whatever that decides sees the manager's current state.
    isAttacking = manager != nullptr && manager->isAttacking;
    qvControlAICombat::UpdateAI();
}

bool MeleeAI::CanAttack() const {
    return meleeManager && !isAttacking && qvControlAICombat::CanAttack();
}

void MeleeAI::Attack() {
    MeleeManager* manager = meleeManager.Resolve();
    if (manager == nullptr) {
        return;
    }
    qvControlAICombat::Attack();
    if (Animator* body = animator.Resolve(); body != nullptr && body->GetController()) {
        body->SetInteger(kAttackID, manager->GetAttackID());
        body->SetTrigger(kWeakAttack);
    }
    // Marks the attack as running at once, without waiting for the animation to open the hit
    // window.
    manager->OnAttackStart();
}

void MeleeAI::Describe(TypeTable<MeleeAI>& table) {
    table.Base<qvControlAICombat>();
    table.Field("meleeManager", &MeleeAI::meleeManager);
}
