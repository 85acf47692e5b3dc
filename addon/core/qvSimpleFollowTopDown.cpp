/*
 * Applies the zoom first and then places the object above the target, so a new height shows in the
 * same frame. Without a target neither step runs, and rotation is never touched.
 */
#include "addon/core/qvSimpleFollowTopDown.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

using namespace engine;

void qvSimpleFollowTopDown::LateUpdate() {
    const Transform* followed = target.Resolve();
    if (followed == nullptr) {
        return;
    }
    CameraZoomInput();
    GetTransform().SetPosition(followed->GetPosition() + Vector3::up * height.current);
}

void qvSimpleFollowTopDown::CameraZoomInput() {
    // With the input off the clamp is skipped too, so the height stays exactly as set, even
    // outside its range.
    if (!cameraZoomInput.useInput) {
        return;
    }
    // A positive axis lowers the rig: at height 50, speed 100 and axis 0.1 it drops to 40; at 15
    // it stops at a min of 10.
    height.current = Mathf::Clamp(height.current - cameraZoomInput.GetAxis() * zoomSpeed, height.min, height.max);
}

void qvSimpleFollowTopDown::Describe(TypeTable<qvSimpleFollowTopDown>& table) {
    table.Base<qvBehaviour>();
    table.Field("cameraZoomInput", &qvSimpleFollowTopDown::cameraZoomInput);
    table.Field("zoomSpeed", &qvSimpleFollowTopDown::zoomSpeed);
    table.Field("height", &qvSimpleFollowTopDown::height);
    table.Field("target", &qvSimpleFollowTopDown::target);
}
