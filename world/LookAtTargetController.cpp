/*
 * Turns its object to face Target after the frame's ordinary updates, so it aims at where the
 * target has already moved. Without a target the rotation stays as it is.
 */
#include "world/LookAtTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void LookAtTargetController::LateUpdate() {
    const Transform* target = Target.Resolve();
    if (target == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 toTarget = target->GetPosition() - transform.GetPosition();
    if (toTarget.magnitude() <= 0.00001f) {
        return;  // standing on the target: no way to look
    }
    const Quaternion look = Quaternion::LookRotation(toTarget);
    // Each frame closes a share of the remaining angle: damping 6 at 0.02 s gives 12 percent, so
    // the turn slows as it nears the target.
    transform.SetRotation(smooth ? Quaternion::Slerp(transform.GetRotation(), look, Time::deltaTime() * damping)
                                 : look);
}

void LookAtTargetController::Describe(TypeTable<LookAtTargetController>& table) {
    table.Field("Target", &LookAtTargetController::Target);
    table.Field("smooth", &LookAtTargetController::smooth);
    table.Field("damping", &LookAtTargetController::damping);
}
