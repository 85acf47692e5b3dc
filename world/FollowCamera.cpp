/*
 * Builds the view from the target's yaw alone, so its pitch and roll do not rock the camera.
 * Position is eased, while rotation is set outright each late step.
 */
#include "world/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void FollowCamera::LateUpdate() {
    const Transform* followed = target.Resolve();
    if (followed == nullptr) {
        return;
    }

    const float heading = followed->GetEulerAngles().y;
    const Quaternion view = Quaternion::Euler(rotationOffset.x, heading + rotationOffset.y, rotationOffset.z);
    // The offset turns with the view: a 30 degree tilt at distance 8 puts the camera 4 m higher
    // and about 6.9 m back, before height is added.
    const Vector3 place = followed->GetPosition() + Vector3::up * height + view * (Vector3::back * distance);
    Transform& transform = GetTransform();
    // At 6 per second a 0.02 s frame covers 0.12 of the gap; zero or less gives 1.
    const float share = followSpeed > 0.0f ? Mathf::Clamp01(followSpeed * Time::deltaTime()) : 1.0f;
    transform.SetPositionAndRotation(Vector3::Lerp(transform.GetPosition(), place, share), view);
}

void FollowCamera::Describe(TypeTable<FollowCamera>& table) {
    table.Field("target", &FollowCamera::target);
    table.Field("distance", &FollowCamera::distance);
    table.Field("height", &FollowCamera::height);
    table.Field("rotationOffset", &FollowCamera::rotationOffset);
    table.Field("followSpeed", &FollowCamera::followSpeed);
}
