/*
 * Reads the target's transform in the late step and eases this object's position, then its
 * rotation, towards a pose worked out from it; with no target the camera keeps its last pose.
 */
#include "world/DolphineCameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void DolphineCameraFollow::LateUpdate() {
    const Transform* followed = target.Resolve();
    if (followed == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    // The target's full forward is used, pitch included: nosing down 30 degrees lifts the place by
    // 2.5 m at distance 5, on top of the height.
    const Vector3 place = followed->GetPosition() - followed->GetForward() * distance + Vector3::up * height;
    transform.SetPosition(Vector3::Lerp(transform.GetPosition(), place, Mathf::Clamp01(followSpeed)));
    const Quaternion view = Quaternion::LookRotation(followed->GetForward()) * Quaternion::Euler(rotationOffset);
    // This share is scaled by frame time, unlike the position's: 5 * 0.02 s turns a tenth of the
    // way.
    transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), view, rotationSpeed * Time::deltaTime()));
}

void DolphineCameraFollow::Describe(TypeTable<DolphineCameraFollow>& table) {
    table.Field("target", &DolphineCameraFollow::target);
    table.Field("distance", &DolphineCameraFollow::distance);
    table.Field("height", &DolphineCameraFollow::height);
    table.Field("followSpeed", &DolphineCameraFollow::followSpeed);
    table.Field("rotationSpeed", &DolphineCameraFollow::rotationSpeed);
    table.Field("rotationOffset", &DolphineCameraFollow::rotationOffset);
}
