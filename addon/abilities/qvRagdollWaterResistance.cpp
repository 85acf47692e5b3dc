/*
 * Damps the velocity of a limp character's rigidbodies while it is in water. A routine at start
 * collects the swimmer, the ragdoll and the bodies and then sets the availability flag;
 * FixedUpdate does nothing until that flag is set.
 */
#include "addon/abilities/qvRagdollWaterResistance.h"

#include "addon/abilities/qvSwimming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/Ragdoll.h"

using namespace engine;

void qvRagdollWaterResistance::Start() {
    StartRoutine(StartAbilityRoutine());
}

Routine qvRagdollWaterResistance::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    GameObject& object = GetGameObject();
    mSwimming = object.GetComponent<qvSwimming>();
    ragdoll = object.GetComponent<Ragdoll>();
    if (!mSwimming || !ragdoll) {
        Object::Destroy(Ref<Object>(this));
        co_return;
    }
    // Emptied first, so a second run cannot list a body twice and damp it twice per step.
    ragdollRBs.clear();
    for (Rigidbody* body : object.GetComponentsInChildren<Rigidbody>(true)) {
        ragdollRBs.emplace_back(body);
    }
    SetIsAvailable(true);
    isOnAction = false;
}

void qvRagdollWaterResistance::FixedUpdate() {
    const qvSwimming* swimming = mSwimming.Resolve();
    if (!IsAvailable() || swimming == nullptr || swimming->GetSwimMode() == qvSwimming::SwimModeAnimatorState::None) {
        return;
    }
    const Ragdoll* limp = ragdoll.Resolve();
    bool inWater = swimming->water || swimming->GetInWater();
    if (!inWater || limp == nullptr || !limp->IsActive()) {
        isOnAction = false;
        return;
    }
    isOnAction = true;
    float rate = waterResistance > 0.0f ? waterResistance : swimming->waterResistance;
    // At 2.5 per second and a step of 0.02 the share is 0.05, so 5% of the velocity goes each
    // step. The clamp makes a very high rate stop the body instead of reversing it.
    float share = Mathf::Clamp01(rate * Time::fixedDeltaTime());
    for (const Ref<Rigidbody>& entry : ragdollRBs) {
        // Bodies destroyed since the list was built are skipped, as are kinematic ones.
        if (Rigidbody* body = entry.Resolve(); body != nullptr && !body->IsKinematic()) {
            body->SetVelocity(Vector3::Lerp(body->GetVelocity(), Vector3::zero, share));
        }
    }
}

void qvRagdollWaterResistance::Describe(TypeTable<qvRagdollWaterResistance>& table) {
    table.Base<qvBehaviour>();
    table.Field("waterResistance", &qvRagdollWaterResistance::waterResistance);
}
