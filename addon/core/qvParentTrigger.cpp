/*
 * Parents a tagged player to this object while it is inside the trigger, and releases it on exit.
 */
#include "addon/core/qvParentTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

using namespace engine;

void qvParentTrigger::Start() {
    Collider* collider = GetComponent<Collider>();
    trigger = Ref<Collider>(collider);
    // The reference is stored before this test, so without a collider it is null and the component
    // is disabled.
    if (collider == nullptr) {
        SetEnabled(false);
        return;
    }
    collider->SetIsTrigger(true);
}

void qvParentTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kPlayerTag)) {
        return;
    }
    Transform& rider = other.GetTransform();
    if (rider.GetParent() != &GetTransform()) {
        rider.SetParent(&GetTransform());
    }
}

void qvParentTrigger::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(kPlayerTag)) {
        return;
    }
    Transform& rider = other.GetTransform();
    // Only a rider still parented here is released. If another platform took the player before
    // this exit arrived, that newer parent stays.
    if (rider.GetParent() == &GetTransform()) {
        // Null leaves the rider without a parent, whatever parent it had before entering.
        rider.SetParent(nullptr);
    }
}

void qvParentTrigger::Describe(TypeTable<qvParentTrigger>& table) {
    table.Base<qvBehaviour>();
    table.Field("trigger", &qvParentTrigger::trigger);
}
