/*
 * Gives its object the main camera's viewing direction each frame instead of aiming it at the
 * camera's position, so several labels stay parallel.
 */
#include "addon/core/qvBillboard.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

void qvBillboard::Awake() {
    tr = Ref<Transform>(&GetTransform());
}

void qvBillboard::Update() {
    // Searched again whenever the reference is empty, so a camera that turns up later is still
    // found.
    if (!mainCamera) {
        mainCamera = Ref<Camera>(Camera::main());
    }
    const Camera* camera = mainCamera.Resolve();
    Transform* own = tr.Resolve();
    if (camera == nullptr || own == nullptr) {
        return;
    }
    const Quaternion view = camera->GetTransform().GetRotation();
    // The point looked at lies one unit ahead along the camera's view; passing the camera's up
    // makes the object roll with it.
    own->LookAt(own->GetPosition() + view * Vector3::forward, view * Vector3::up);
}

void qvBillboard::Describe(TypeTable<qvBillboard>& table) {
    table.Base<qvBehaviour>();
    table.Field("comment", &qvBillboard::comment);
    table.Field("tr", &qvBillboard::tr);
    table.Field("mainCamera", &qvBillboard::mainCamera);
}
