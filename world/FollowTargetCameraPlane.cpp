/*
 * Splits the work over two steps that share currentOffset: Update chooses the offset each frame,
 * from a view key or from the target's speed, and FixedUpdate moves the camera towards it and
 * turns it to face the target. Without a target the camera stays put, though the view keys still
 * change the offset.
 */
#include "world/FollowTargetCameraPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void FollowTargetCameraPlane::Start() {
    // Replaces the field's default with the configured distance and height. A target without a
    // body keeps this offset until a view key is pressed.
    currentOffset = Vector3(0.0f, BaseHeight, -BaseDistance);
}

// A view key holds for its frame only when the target has a body: the next frame's zoom replaces it.
void FollowTargetCameraPlane::Update() {
    if (Input::GetKeyDown(CockpitViewKey)) {
        currentOffset = cockpitOffset;
        // Leaving here keeps the zoom below from overwriting the chosen view in the same frame. If
        // several view keys go down together, cockpit wins over tail and tail over cinematic.
        return;
    }
    if (Input::GetKeyDown(TailViewKey)) {
        currentOffset = tailOffset;
        return;
    }
    if (Input::GetKeyDown(CinematicViewKey)) {
        currentOffset = cinematicOffset;
        return;
    }
    const Transform* target = Target.Resolve();
    const Rigidbody* body = target != nullptr ? target->GetGameObject().GetComponent<Rigidbody>() : nullptr;
    if (body != nullptr) {
        currentOffset = ZoomOffset(body->GetVelocity().magnitude());
    }
}

Vector3 FollowTargetCameraPlane::ZoomOffset(float speed) const {
    // With the defaults, speed 100 gives 20 + 10 = 30 m, and speed 400 gives 60, held to 50.
    const float distance = Mathf::Clamp(BaseDistance + speed * SpeedZoomFactor, MinZoomDistance, MaxZoomDistance);
    return Vector3(0.0f, BaseHeight, -distance);
}

void FollowTargetCameraPlane::FixedUpdate() {
    const Transform* target = Target.Resolve();
    if (target == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    const float seconds = Time::deltaTime();
    // The target's whole rotation is applied, so the camera's place swings with pitch and bank as
    // well as heading.
    const Vector3 place = target->GetPosition() + target->GetRotation() * currentOffset;
    // At 10 per second a 0.02 s step closes a fifth of the gap.
    transform.SetPosition(Vector3::Lerp(transform.GetPosition(), place, Mathf::Clamp01(PositionFollowSpeed * seconds)));
    // Taken after the move above, so the camera aims from its new position and not from where it
    // stood.
    const Vector3 toTarget = target->GetPosition() - transform.GetPosition();
    // A camera sitting on the target has no direction to look in and keeps its rotation.
    if (toTarget.magnitude() > 0.00001f) {
        transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), Quaternion::LookRotation(toTarget),
                                                RotationFollowSpeed * seconds));
    }
}

void FollowTargetCameraPlane::Describe(TypeTable<FollowTargetCameraPlane>& table) {
    table.Field("Target", &FollowTargetCameraPlane::Target);
    table.Field("BaseDistance", &FollowTargetCameraPlane::BaseDistance);
    table.Field("BaseHeight", &FollowTargetCameraPlane::BaseHeight);
    table.Field("PositionFollowSpeed", &FollowTargetCameraPlane::PositionFollowSpeed);
    table.Field("RotationFollowSpeed", &FollowTargetCameraPlane::RotationFollowSpeed);
    table.Field("SpeedZoomFactor", &FollowTargetCameraPlane::SpeedZoomFactor);
    table.Field("MinZoomDistance", &FollowTargetCameraPlane::MinZoomDistance);
    table.Field("MaxZoomDistance", &FollowTargetCameraPlane::MaxZoomDistance);
    table.Field("CockpitViewKey", &FollowTargetCameraPlane::CockpitViewKey);
    table.Field("TailViewKey", &FollowTargetCameraPlane::TailViewKey);
    table.Field("CinematicViewKey", &FollowTargetCameraPlane::CinematicViewKey);
    table.Field("cockpitOffset", &FollowTargetCameraPlane::cockpitOffset);
    table.Field("tailOffset", &FollowTargetCameraPlane::tailOffset);
    table.Field("cinematicOffset", &FollowTargetCameraPlane::cinematicOffset);
}
