/*
 * Keeps a shock absorber's model stretched and aimed between its pivot and the wheel. Awake picks
 * the pivot and records the rest distance, Start enables the work if both references are set, and
 * each UpdateScale call then rescales and aims the pivot.
 */
#include "addon/vehicles/qvMotorcycleShockAbsorber.h"

#include "addon/core/QIXTransform.h"
#include "addon/vehicles/qvMotorcycleRearAxle.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvMotorcycleShockAbsorber::Awake() {
    Transform& own = GetTransform();
    // Falls back to the object's own transform when hasPivotParent is off or there is no parent.
    pivot = Ref<Transform>(hasPivotParent && own.GetParent() != nullptr ? own.GetParent() : &own);
    // Must follow the pivot assignment, because WheelDistance returns 0 without a pivot.
    originDistance = WheelDistance();
}

void qvMotorcycleShockAbsorber::Start() {
    isOnAction = body.IsValid() && wheelModel.IsValid();
}

// Without a wheel, the raw offset is returned as if it were a world position.
Vector3 qvMotorcycleShockAbsorber::WheelPoint() const {
    const Transform* wheel = wheelModel.Resolve();
    return wheel != nullptr ? wheel->TransformPoint(offset) : offset;
}

float qvMotorcycleShockAbsorber::WheelDistance() const {
    const Transform* pivotTransform = pivot.Resolve();
    return pivotTransform != nullptr ? Vector3::Distance(pivotTransform->GetPosition(), WheelPoint()) : 0.0f;
}

void qvMotorcycleShockAbsorber::UpdateScale() {
    Transform* pivotTransform = pivot.Resolve();
    const Transform* wheel = wheelModel.Resolve();
    const Transform* bodyTransform = body.Resolve();
    if (!isOnAction || pivotTransform == nullptr || wheel == nullptr || bodyTransform == nullptr) {
        return;
    }
    // Prevents a division by zero. With a rest distance of 0.5, a current distance of 0.4 sets the
    // Z scale to 0.8.
    if (originDistance > 0.0f) {
        QIXTransform::SetLocalScaleZ(*pivotTransform, WheelDistance() / originDistance);
    }
    qvMotorcycleRearAxle::AimPivot(*pivotTransform, *wheel, offset, *bodyTransform);
}

void qvMotorcycleShockAbsorber::Describe(TypeTable<qvMotorcycleShockAbsorber>& table) {
    table.Field("body", &qvMotorcycleShockAbsorber::body);
    table.Field("wheelModel", &qvMotorcycleShockAbsorber::wheelModel);
    table.Field("offset", &qvMotorcycleShockAbsorber::offset);
    table.Field("hasPivotParent", &qvMotorcycleShockAbsorber::hasPivotParent);
    table.Operation("UpdateScale", &qvMotorcycleShockAbsorber::UpdateScale);
}
