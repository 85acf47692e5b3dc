/*
 * Chooses on each physics step between the package's camera motion and a turn in place, and keeps
 * a static reference to the camera that is searched for again once it no longer resolves.
 */
#include "addon/core/qvThirdPersonCamera.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

Ref<qvThirdPersonCamera> qvThirdPersonCamera::_instance;

qvThirdPersonCamera* qvThirdPersonCamera::Instance() {
    if (qvThirdPersonCamera* camera = _instance.Resolve()) {
        return camera;
    }
    qvThirdPersonCamera* found = FindObjectOfType<qvThirdPersonCamera>();
    _instance = found;
    return found;
}

void qvThirdPersonCamera::FixedUpdate() {
    if (!useRotateOnly) {
        vThirdPersonCamera::FixedUpdate();
        return;
    }
    RotateOnly(Time::fixedDeltaTime());
}

void qvThirdPersonCamera::RotateOnly(float deltaSeconds) {
    Transform* target = currentTarget.Resolve();
    if (target == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    Vector3 toTarget = target->GetPosition() - transform.GetPosition();
    // Below one millimetre (squared, 0.000001) there is no usable direction to look along, so the
    // rotation stays.
    if (toTarget.sqrMagnitude() < 0.000001f) {
        return;
    }

    Quaternion look = Quaternion::LookRotation(toTarget, Vector3::up);
    // The mouse angles multiply on the right, so they turn the view relative to the look
    // direction, not the world axes.
    Quaternion goal = look * Quaternion::AngleAxis(mouseY + offsetMouse.y, Vector3::right) *
                      Quaternion::AngleAxis(mouseX + offsetMouse.x, Vector3::up);
    // The factor is a share of the remaining turn: a smoothing of 10 at a 0.02 s step covers 0.2
    // of it.
    transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), goal, smoothCameraRotation * deltaSeconds));
}

void qvThirdPersonCamera::Describe(TypeTable<qvThirdPersonCamera>& table) {
    table.Base<vThirdPersonCamera>();
    table.Field("useRotateOnly", &qvThirdPersonCamera::useRotateOnly);
}
