#include "addon/abilities/qvGrapplingHookCollectable.h"

#include "addon/abilities/qvGrapplingHook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using namespace engine;

// The hero is the one tagged "Player"; the hook's own target tag would never match it.
void qvGrapplingHookCollectable::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.GetGameObject();
    if (!entering.CompareTag(kCollectorTag)) {
        return;
    }
    if (qvGrapplingHook* hook = entering.GetComponent<qvGrapplingHook>()) {
        grapplingHook = hook;
    }
}

void qvGrapplingHookCollectable::CollectGrapplingHook() {
    qvGrapplingHook* hook = grapplingHook.Resolve();
    if (hook == nullptr) {
        return;
    }
    if (hook->hookAmount + amount > hook->hookMaxAmount) {
        onReachedMaxAmount.Invoke();
        return;
    }
    hook->SetAmount(amount);
    onCollected.Invoke();
    Destroy(&GetGameObject());
}

void qvGrapplingHookCollectable::Describe(TypeTable<qvGrapplingHookCollectable>& table) {
    table.Base<qvBehaviour>();
    table.Field("amount", &qvGrapplingHookCollectable::amount);
    table.Field("onCollected", &qvGrapplingHookCollectable::onCollected);
    table.Field("onReachedMaxAmount", &qvGrapplingHookCollectable::onReachedMaxAmount);
    table.Operation("CollectGrapplingHook", &qvGrapplingHookCollectable::CollectGrapplingHook);
}
