/*
 * Eases the rig towards the target's own position, with no offset added, and towards its level
 * heading, each by a share scaled with the step's length.
 */
#include "world/FollowTargetCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void FollowTargetCamera::FixedUpdate() {
    const Transform* target = Target.Resolve();
    if (target == nullptr) {
        return;
    }
    Vector3 heading = target->GetRotation() * Vector3::forward;
    heading.y = 0.0f;
    // A target pointing straight up or down leaves nothing once flattened; world forward then
    // stands in, so LookRotation still gets a direction.
    heading = heading.magnitude() > 0.0f ? heading.normalized() : Vector3::forward;

    Transform& transform = GetTransform();
    const float seconds = Time::deltaTime();
    // At 5 per second a 0.02 s step covers a tenth of the gap; the clamp stops a long step from
    // overshooting.
    transform.SetPosition(
        Vector3::Lerp(transform.GetPosition(), target->GetPosition(), Mathf::Clamp01(PositionFolowForce * seconds)));
    transform.SetRotation(
        Quaternion::Slerp(transform.GetRotation(), Quaternion::LookRotation(heading), RotationFolowForce * seconds));
}

void FollowTargetCamera::Describe(TypeTable<FollowTargetCamera>& table) {
    table.Field("Target", &FollowTargetCamera::Target);
    table.Field("PositionFolowForce", &FollowTargetCamera::PositionFolowForce);
    table.Field("RotationFolowForce", &FollowTargetCamera::RotationFolowForce);
}
