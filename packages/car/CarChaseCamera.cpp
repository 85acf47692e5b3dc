/*
 * Places the camera behind a car and turns it toward the car. LateUpdate and SnapToTarget both go
 * through Follow and differ only in the share of the remaining distance they cover. SetTarget
 * moves nothing, so call it before SnapToTarget when switching cars.
 */
#include "packages/car/CarChaseCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void CarChaseCamera::LateUpdate() {
    // At followSpeed 8 and a 0.02 second frame the share is 0.16; frames of 0.125 seconds or
    // longer reach the full 1.
    const float share = followSpeed > 0.0f ? Mathf::Clamp01(followSpeed * Time::deltaTime()) : 1.0f;
    Follow(share);
}

void CarChaseCamera::SetTarget(Ref<Transform> car) {
    playerCar = car;
}

void CarChaseCamera::SnapToTarget() {
    Follow(1.0f);
}

void CarChaseCamera::Follow(float share) {
    const Transform* car = playerCar.Resolve();
    if (car == nullptr) {
        return;
    }

    Vector3 flatForward = car->GetForward();
    // Flattened so that the car's pitch on a slope does not swing the camera up or down. A car
    // pointing straight up has no flat heading, so the world's forward is used.
    flatForward.y = 0.0f;
    flatForward = flatForward.sqrMagnitude() > Vector3::kEpsilon ? flatForward.normalized() : Vector3::forward;
    float back = distance;
    if (const Rigidbody* body = car->GetGameObject().GetComponent<Rigidbody>()) {
        if (Vector3::Dot(body->GetVelocity(), flatForward) < -kReverseSpeed) {
            back = reverseDistance;
        }
    }

    Transform& self = GetTransform();
    const Vector3 wanted = car->GetPosition() - flatForward * back + Vector3::up * height;
    // Only the position is eased. The rotation below is worked out from the place actually
    // reached, so the view stays on the car while the camera catches up.
    self.SetPosition(Vector3::Lerp(self.GetPosition(), wanted, share));
    const Vector3 lookAt = car->GetPosition() + Vector3::up * verticalOffset;
    const Vector3 toCar = lookAt - self.GetPosition();
    // A zero direction gives no rotation, so the previous one is kept.
    if (toCar.sqrMagnitude() <= Vector3::kEpsilon) {
        return;
    }
    self.SetRotation(Quaternion::LookRotation(toCar) * Quaternion::Euler(pitchAngle, 0.0f, 0.0f));
}

void CarChaseCamera::Describe(TypeTable<CarChaseCamera>& table) {
    table.Field("playerCar", &CarChaseCamera::playerCar);
    table.Field("distance", &CarChaseCamera::distance);
    table.Field("reverseDistance", &CarChaseCamera::reverseDistance);
    table.Field("defaultDistance", &CarChaseCamera::defaultDistance);
    table.Field("height", &CarChaseCamera::height);
    table.Field("pitchAngle", &CarChaseCamera::pitchAngle);
    table.Field("verticalOffset", &CarChaseCamera::verticalOffset);
    table.Field("followSpeed", &CarChaseCamera::followSpeed);
}
