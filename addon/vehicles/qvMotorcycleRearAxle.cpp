/*
 * Turns the swing arm's pivot toward the rear wheel each time UpdateRotation is called, with
 * AimPivot doing the turning; a missing pivot, wheel or body leaves the arm as it is.
 */
#include "addon/vehicles/qvMotorcycleRearAxle.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvMotorcycleRearAxle::Awake() {
    Transform& own = GetTransform();
    pivot = Ref<Transform>(hasPivotParent && own.GetParent() != nullptr ? own.GetParent() : &own);
}

// UpdateRotation does nothing while this is false, so the body has to be assigned by now.
void qvMotorcycleRearAxle::Start() {
    isOnAction = body.IsValid();
}

void qvMotorcycleRearAxle::AimPivot(Transform& pivotTransform, const Transform& wheel, Vector3 aimOffset,
                                    const Transform& bodyTransform) {
    const Vector3 direction = wheel.GetPosition() + aimOffset - pivotTransform.GetPosition();
    // With the target on the pivot there is no direction to look along, so the last rotation is
    // kept.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    const Quaternion look = Quaternion::LookRotation(direction);
    // The inverse on the right cancels the body's local rotation: (look * inverse(b)) * b is look
    // again.
    pivotTransform.SetRotation(look * Quaternion::Inverse(bodyTransform.GetLocalRotation()));
}

void qvMotorcycleRearAxle::UpdateRotation() {
    Transform* pivotTransform = pivot.Resolve();
    const Transform* wheel = wheelModel.Resolve();
    const Transform* bodyTransform = body.Resolve();
    if (!isOnAction || pivotTransform == nullptr || wheel == nullptr || bodyTransform == nullptr) {
        return;
    }
    AimPivot(*pivotTransform, *wheel, offset, *bodyTransform);
}

void qvMotorcycleRearAxle::Describe(TypeTable<qvMotorcycleRearAxle>& table) {
    table.Field("body", &qvMotorcycleRearAxle::body);
    table.Field("wheelModel", &qvMotorcycleRearAxle::wheelModel);
    table.Field("offset", &qvMotorcycleRearAxle::offset);
    table.Field("hasPivotParent", &qvMotorcycleRearAxle::hasPivotParent);
    table.Operation("UpdateRotation", &qvMotorcycleRearAxle::UpdateRotation);
}
