/*
 * Each frame runs a fixed sequence on the character's controller: refresh the target, choose a
 * state from it, then act on that state. The state is worked out afresh every time, so apart from
 * Dead it carries no memory between frames; what persists is the controller's current target and
 * the search timer. Act relies on Decide having just confirmed the target, so the two must stay in
 * this order within one Update.
 */
#include "packages/thirdperson/AIStateMachineController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AICompanion.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/CombatAI.h"
#include "packages/thirdperson/WaypointArea.h"

using namespace engine;

void AIStateMachineController::Start() {
    if (!controller) {
        controller = GetGameObject().GetComponent<AIController>();
    }
    // Stays empty when the controller is not a CombatAI; Decide then never picks Attack and the
    // character only chases.
    combat_ = RefCast<CombatAI>(controller);
    companion_ = GetGameObject().GetComponent<AICompanion>();
}

void AIStateMachineController::Update() {
    AIController* ai = controller.Resolve();
    if (ai == nullptr || !ai->IsActiveAndEnabled()) {
        return;
    }
    if (ai->isDead) {
        // Stopping and clearing the target happen once, on entering Dead. If isDead is later
        // cleared, Decide overwrites the state and normal behaviour resumes.
        if (currentState != AIState::Dead) {
            ai->Stop();
            ai->ClearTarget();
            currentState = AIState::Dead;
        }
        return;
    }
    UpdateTarget(*ai);
    currentState = Decide(*ai);
    Act(*ai, currentState);
}

void AIStateMachineController::UpdateTarget(AIController& ai) {
    if (ai.currentTarget && (ai.IsTargetDead() || ai.TargetDistance() > lostTargetDistance)) {
        ai.ClearTarget();
    }
    // The timer also runs down while a target is held, so once one is lost after a long chase the
    // next search can happen in the same frame. At a rate of 0.25 and frames of 0.1 s, a character
    // without a target looks every third frame.
    findTimer_ -= Time::deltaTime();
    if (ai.currentTarget || findTimer_ > 0.0f) {
        return;
    }
    findTimer_ = findTargetRate;
    ai.SetCurrentTarget(ai.FindTarget());
}

AIStateMachineController::AIState AIStateMachineController::Decide(AIController& ai) const {
    if (ai.currentTarget) {
        const CombatAI* combat = combat_.Resolve();
        // With an attackDistance of 1.6, a target at 1.5 m is attacked and one at 1.7 m is chased.
        const bool inReach = combat != nullptr && ai.TargetDistance() <= combat->attackDistance;
        return inReach ? AIState::Attack : AIState::Chase;
    }
    return ai.waypointArea ? AIState::Patrol : AIState::Idle;
}

void AIStateMachineController::Act(AIController& ai, AIState state) {
    switch (state) {
        case AIState::Chase: ai.MoveTo(ai.currentTarget->GetPosition(), ai.chaseSpeed); return;
        case AIState::Attack: {
            ai.Stop();
            // Turning goes on every frame in reach, including while the attack timer is still
            // running.
            ai.RotateToward(ai.currentTarget->GetPosition() - ai.GetTransform().GetPosition());
            CombatAI* combat = combat_.Resolve();
            if (combat != nullptr && combat->CanAttack()) {
                combat->Attack();
            }
            return;
        }
        case AIState::Patrol:
        case AIState::Idle:
            // A companion gets the first say: when FollowStep returns true it has handled the
            // frame, and patrolling or stopping would override its movement.
            if (AICompanion* companion = companion_.Resolve(); companion != nullptr && companion->FollowStep(ai)) {
                return;
            }
            if (state == AIState::Patrol) {
                ai.Patrol();
            } else {
                ai.Stop();
            }
            return;
        case AIState::Dead: return;
    }
}

void AIStateMachineController::Describe(TypeTable<AIStateMachineController>& table) {
    table.Field("findTargetRate", &AIStateMachineController::findTargetRate);
    table.Field("lostTargetDistance", &AIStateMachineController::lostTargetDistance);
    table.Field("controller", &AIStateMachineController::controller);
}
