/*
 * Looks up the object's ragdoll once at start, so that IsRagdolled can answer from the stored
 * reference.
 */
#include "addon/core/qvControlAI.h"

#include "engine/core/GameObject.h"
#include "packages/thirdperson/Ragdoll.h"

using namespace engine;

void qvControlAI::Start() {
    AIController::Start();
    ragdoll = GetGameObject().GetComponent<Ragdoll>();
}

bool qvControlAI::IsRagdolled() const {
    const Ragdoll* body = ragdoll.Resolve();
    // An object without a ragdoll counts as not ragdolled.
    return body != nullptr && body->IsActive();
}

void qvControlAI::Describe(TypeTable<qvControlAI>& table) {
    table.Base<AIController>();
    table.Field("debugMode", &qvControlAI::debugMode);
    table.Operation("SetUseNavMeshAgent", &qvControlAI::SetUseNavMeshAgent);
}
