/*
 * Handles a car's death in two stages: DeadReset only starts a short timer, and ResetWaitHealth
 * then does the resetting and removal.
 */
#include "world/Dcc_DeadReset.h"

#include "addon/vehicles/qvCarAssistantDCC.h"
#include "addon/vehicles/qvVWDeadExplosion.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;

void Dcc_DeadReset::Start() {
    _qvCarAssistantDCC = Ref<qvCarAssistantDCC>(GetComponent<qvCarAssistantDCC>());
}

void Dcc_DeadReset::DeadReset() {
    // The string is the name under which Describe registers the method, so keep the two the same
    // when renaming.
    Invoke("ResetWaitHealth", kResetDelay);
}

void Dcc_DeadReset::ResetWaitHealth() {
    // The assistant and the wreck explosion are each optional; the car is removed even when
    // neither is there.
    if (qvCarAssistantDCC* assistant = _qvCarAssistantDCC.Resolve()) {
        assistant->ResetHealth();
    }
    if (qvVWDeadExplosion* wreck = GetComponent<qvVWDeadExplosion>()) {
        wreck->isTriggered = false;
    }
    Object::Destroy(Ref<Object>(&GetGameObject()));
    Debug::Log("REseeeeeeeeeeeeeeeeeeettttttttttttttttttttttttt{}", GetGameObject().GetName());
}

void Dcc_DeadReset::Describe(TypeTable<Dcc_DeadReset>& table) {
    table.Field("_qvCarAssistantDCC", &Dcc_DeadReset::_qvCarAssistantDCC);
    table.Operation("DeadReset", &Dcc_DeadReset::DeadReset);
    table.Operation("ResetWaitHealth", &Dcc_DeadReset::ResetWaitHealth);
}
