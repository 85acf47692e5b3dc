/*
 * Moves one set of camera values part of the way toward another. Numbers that place the camera are
 * blended, while the name, sensitivities, limits and zoom flag are copied whole, even at a share
 * of 0.
 */
#include "packages/thirdperson/ThirdPersonCameraState.h"

#include "engine/core/Mathf.h"

using namespace engine;

void ThirdPersonCameraState::Slerp(const ThirdPersonCameraState& target, float t) {
    // Clamped so that a large step lands on the target instead of passing it: height 1.4 toward
    // 2.0 gives 1.55 at 0.25, and 2.0 at 1 or above.
    float share = Mathf::Clamp01(t);
    auto ease = [share](float& value, float goal) { value = Mathf::Lerp(value, goal, share); };
    Name = target.Name;
    ease(forward, target.forward);
    ease(right, target.right);
    ease(defaultDistance, target.defaultDistance);
    ease(maxDistance, target.maxDistance);
    ease(minDistance, target.minDistance);
    ease(height, target.height);
    ease(smooth, target.smooth);
    ease(smoothDamp, target.smoothDamp);
    ease(cullingHeight, target.cullingHeight);
    ease(cullingMinDist, target.cullingMinDist);
    rotationOffSet = Vector3::Lerp(rotationOffSet, target.rotationOffSet, share);
    // Sensitivities and limits switch at once: easing a limit would let the view drift outside the new range.
    xMouseSensitivity = target.xMouseSensitivity;
    yMouseSensitivity = target.yMouseSensitivity;
    yMinLimit = target.yMinLimit;
    yMaxLimit = target.yMaxLimit;
    xMinLimit = target.xMinLimit;
    xMaxLimit = target.xMaxLimit;
    useZoom = target.useZoom;
}
