#include "addon/abilities/qvGrapplingRopeCollectable.h"

#include "addon/abilities/qvGrapplingRope.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using namespace engine;

void qvGrapplingRopeCollectable::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.GetGameObject();
    if (!entering.CompareTag(kCollectorTag)) {
        return;
    }
    if (qvGrapplingRope* rope = entering.GetComponent<qvGrapplingRope>()) {
        grapplingRope = rope;
    }
}

void qvGrapplingRopeCollectable::CollectGrapplingRope() {
    qvGrapplingRope* rope = grapplingRope.Resolve();
    if (rope == nullptr) {
        return;
    }
    if (rope->ropeAmount + amount > rope->ropeMaxAmount) {
        onReachedMaxAmount.Invoke();
        return;
    }
    rope->SetAmount(amount);
    onCollected.Invoke();
    Destroy(&GetGameObject());
}

void qvGrapplingRopeCollectable::Describe(TypeTable<qvGrapplingRopeCollectable>& table) {
    table.Base<qvBehaviour>();
    table.Field("amount", &qvGrapplingRopeCollectable::amount);
    table.Field("onCollected", &qvGrapplingRopeCollectable::onCollected);
    table.Field("onReachedMaxAmount", &qvGrapplingRopeCollectable::onReachedMaxAmount);
    table.Operation("CollectGrapplingRope", &qvGrapplingRopeCollectable::CollectGrapplingRope);
}
