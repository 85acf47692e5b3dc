/*
 * Blends the head bone between its rest pose and a turn toward the controller's current target.
 * Start finds the controller and the bone and stores the rest rotation; LateUpdate then asks
 * FindLookRotation for a turn, moves the weight toward one or zero and writes the bone's world
 * rotation. Without a controller or a head bone it does nothing.
 */
#include "packages/thirdperson/AIHeadTrack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIController.h"

using namespace engine;

void AIHeadTrack::Start() {
    controller_ = GetGameObject().GetComponent<AIController>();
    if (!head) {
        if (const Animator* animator = GetGameObject().GetComponent<Animator>()) {
            head = Ref<Transform>(animator->GetBoneTransform(HumanBodyBones::Head));
        }
    }
    if (const Transform* bone = head.Resolve()) {
        // Captured once, before LateUpdate has turned the bone. Each later pose is built from this
        // value rather than from the bone's current rotation, so turns do not pile up from frame
        // to frame.
        headRest_ = bone->GetLocalRotation();
    }
}

void AIHeadTrack::LateUpdate() {
    Transform* bone = head.Resolve();
    const AIController* controller = controller_.Resolve();
    if (bone == nullptr || controller == nullptr) {
        return;
    }
    Quaternion look = Quaternion::identity;
    const bool looking = !controller->isDead && FindLookRotation(*controller, look);
    // With smooth at 8 and frames of 0.02 s the weight moves 0.16 per frame, so it goes from 0 to
    // 1 in seven frames.
    currentWeight = Mathf::MoveTowards(currentWeight, looking ? 1.0f : 0.0f, smooth * Time::deltaTime());
    // The turn is in the body's space; the head's rest pose is in its parent's.
    const Transform* parent = bone->GetParent();
    const Quaternion rest = (parent != nullptr ? parent->GetRotation() : Quaternion::identity) * headRest_;
    const Quaternion bodyRotation = controller->GetTransform().GetRotation();
    // Read from right to left: the rest pose is taken into the body's space, turned there and
    // brought back to world space. A look of 20 degrees about the body's right axis thus stays a
    // nod whichever way the character faces.
    const Quaternion turned = bodyRotation * look * Quaternion::Inverse(bodyRotation) * rest;
    bone->SetRotation(Quaternion::Slerp(rest, turned, currentWeight));
}

// The turn from the body's forward to the target's head, in the body's space, when it is within the limit.
bool AIHeadTrack::FindLookRotation(const AIController& controller, Quaternion& look) const {
    const Transform* target = controller.currentTarget.Resolve();
    const Transform* bone = head.Resolve();
    if (target == nullptr || bone == nullptr) {
        return false;
    }
    const Transform& body = controller.GetTransform();
    const Vector3 toTarget = target->GetPosition() + Vector3::up * lookHeight - bone->GetPosition();
    const Vector3 local = body.InverseTransformDirection(toTarget);
    // A target point almost on the bone gives no usable direction. The angle covers height as well
    // as sideways turn, so a target well above or below can be refused too; at the default limit
    // 45 degrees is accepted and 90 is not.
    if (local.sqrMagnitude() < Vector3::kEpsilon || Vector3::Angle(Vector3::forward, local) > maxAngle) {
        return false;
    }
    look = Quaternion::FromToRotation(Vector3::forward, local.normalized());
    return true;
}

void AIHeadTrack::Describe(TypeTable<AIHeadTrack>& table) {
    table.Field("head", &AIHeadTrack::head);
    table.Field("maxAngle", &AIHeadTrack::maxAngle);
    table.Field("smooth", &AIHeadTrack::smooth);
    table.Field("lookHeight", &AIHeadTrack::lookHeight);
}
