/*
 * Trails a car along its smoothed horizontal velocity. FixedUpdate does the smoothing, and
 * LateUpdate turns the result into a view angle, a position and an aim once the frame's movement
 * is done.
 */
#include "world/CarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using namespace engine;

void CarCamera::Start() {
    // Inverts the mask once, so later changes to ignoreLayers have no effect. A value of 4 leaves
    // out layer 2 alone.
    raycastLayers = LayerMask(~ignoreLayers.value);
}

void CarCamera::FixedUpdate() {
    const Vector3 velocity = GetTargetVelocity();
    // The share of the gap closed per step: 13 * 0.02 s = 0.26. The clamp stops a long step from
    // overshooting.
    const float t = Mathf::Clamp01(velocityDamping * Time::deltaTime());
    currentVelocity = Vector3(prevVelocity.x + (velocity.x - prevVelocity.x) * t, 0.0f,
                              prevVelocity.z + (velocity.z - prevVelocity.z) * t);
    prevVelocity = currentVelocity;
}

void CarCamera::LateUpdate() {
    const Transform* followed = target.Resolve();
    if (followed == nullptr) {
        return;
    }
    // At 35 m/s the share is 0.5, giving a view of 63.5 degrees and a trail of 17 m.
    const float speedShare = Mathf::Min(GetTargetVelocity().magnitude() / kSpeedForWidestView, 1.0f);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = speedShare * kExtraFieldOfView + kBaseFieldOfView;
    }
    // Only the direction matters here. The smoothed speed survives in prevVelocity, from which
    // FixedUpdate blends.
    currentVelocity = currentVelocity.normalized();
    const Vector3 pivot = followed->GetPosition() + Vector3::up * height;
    const float trail = kTrailDistance - speedShare;
    Vector3 wanted = pivot - currentVelocity * trail;
    wanted.y = pivot.y;

    Transform& self = GetTransform();
    const Vector3 toWanted = wanted - pivot;
    std::optional<RaycastHit> blocked;
    // With wanted on the pivot there is no direction to cast along.
    if (toWanted.sqrMagnitude() > Vector3::kEpsilon) {
        blocked = Physics::Raycast(pivot, toWanted, trail, raycastLayers);
    }
    if (blocked) {
        hit = *blocked;
        self.SetPosition(blocked->point);
    } else {
        self.SetPosition(wanted);
    }
    self.LookAt(pivot);
}

Vector3 CarCamera::GetTargetVelocity() const {
    Transform* followed = target.Resolve();
    if (followed == nullptr) {
        return Vector3::zero;
    }
    const Rigidbody* body = followed->GetRoot().GetGameObject().GetComponent<Rigidbody>();
    return body != nullptr ? body->GetVelocity() : Vector3::zero;
}

void CarCamera::Describe(TypeTable<CarCamera>& table) {
    table.Field("target", &CarCamera::target);
    table.Field("height", &CarCamera::height);
    table.Field("positionDamping", &CarCamera::positionDamping);
    table.Field("velocityDamping", &CarCamera::velocityDamping);
    table.Field("distance", &CarCamera::distance);
    table.Field("ignoreLayers", &CarCamera::ignoreLayers);
    table.Field("prevVelocity", &CarCamera::prevVelocity);
    table.Field("currentVelocity", &CarCamera::currentVelocity);
}
