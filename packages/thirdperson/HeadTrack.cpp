/*
 * Eases two weights and a look point toward their targets, turns the point into limited yaw and
 * pitch, and lays those angles on the spine and head bones. Start finds the bones and records
 * their local rotations; each pose is built from these, so turns do not pile up from frame to
 * frame. UpdateHeadTrack runs the steps in order, since the angles need the eased point and the
 * bones need both angles and weights. CurrentMode picks the target weights from the state of the
 * controller and the input.
 */
#include "packages/thirdperson/HeadTrack.h"

#include "addon/core/qvThirdPersonController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/vThirdPersonInput.h"

using namespace engine;

namespace {

Ref<Transform> FindBone(const Animator* animator, HumanBodyBones bone) {
    return animator != nullptr ? Ref<Transform>(animator->GetBoneTransform(bone)) : Ref<Transform>();
}

}  // namespace

void HeadTrack::Start() {
    controller_ = GetGameObject().GetComponent<vThirdPersonController>();
    input_ = GetGameObject().GetComponent<vThirdPersonInput>();
    const Animator* animator = GetGameObject().GetComponent<Animator>();
    if (!head) {
        head = FindBone(animator, HumanBodyBones::Head);
    }
    if (!spine) {
        spine = FindBone(animator, HumanBodyBones::Chest);
    }
    // A rig without a chest bone falls back to the spine bone.
    if (!spine) {
        spine = FindBone(animator, HumanBodyBones::Spine);
    }
    // The animator poses no bones itself, so the turn is laid on the pose the bones have at start.
    if (const Transform* headBone = head.Resolve()) {
        headRest_ = headBone->GetLocalRotation();
    }
    if (const Transform* spineBone = spine.Resolve()) {
        spineRest_ = spineBone->GetLocalRotation();
    }
}

void HeadTrack::LateUpdate() {
    UpdateHeadTrack();
}

// LateUpdate runs this once a frame. A further call in the same frame eases the weights and the
// look point once more, by the same share of what is left.
void HeadTrack::UpdateHeadTrack() {
    // A limp body's bones belong to its ragdoll: turning them would fight the physics.
    const vThirdPersonController* controller = controller_.Resolve();
    if (controller != nullptr && controller->ragdolled) {
        // The weights restart from zero, so the turn eases in again once the ragdoll ends instead
        // of snapping.
        currentBodyWeight = 0.0f;
        currentHeadWeight = 0.0f;
        return;
    }
    // At a smooth of 10, a frame of 0.02 s covers 0.2 of the remaining way. The clamp makes a
    // frame of 0.1 s or longer land on the target rather than shoot past it.
    float t = Mathf::Clamp01(smooth * Time::deltaTime());
    currentBodyWeight = Mathf::Lerp(currentBodyWeight, TargetBodyWeight(), t);
    currentHeadWeight = Mathf::Lerp(currentHeadWeight, TargetHeadWeight(), t);
    Vector3 target = FindLookPosition();
    // The first run takes the target as it is; easing from the field's initial value would sweep
    // the head across the scene.
    currentLookPosition = lookPositionSet_ ? Vector3::Lerp(currentLookPosition, target, t) : target;
    lookPositionSet_ = true;
    MeasureAngles();
    PoseBones();
}

HeadTrack::Mode HeadTrack::CurrentMode() const {
    const vThirdPersonController* controller = controller_.Resolve();
    if (controller == nullptr) {
        return Mode::Free;
    }
    // Tested before aiming, so a dead or busy character gets zero weights even with aim held.
    // Aiming in turn wins over strafing.
    if (controller->isDead || controller->ragdolled || controller->customAction) {
        return Mode::Off;
    }
    const vThirdPersonInput* input = input_.Resolve();
    if (input != nullptr && input->aimMode) {
        return Mode::Aiming;
    }
    return controller->isStrafing ? Mode::Strafe : Mode::Free;
}

float HeadTrack::TargetBodyWeight() const {
    switch (CurrentMode()) {
        case Mode::Aiming: return aimingBodyWeight;
        case Mode::Strafe: return strafeBodyWeight;
        case Mode::Free: return freeBodyWeight;
        case Mode::Off: return 0.0f;
    }
    // None of the four modes gets here; the line gives the function a value on every path.
    return 0.0f;
}

float HeadTrack::TargetHeadWeight() const {
    switch (CurrentMode()) {
        case Mode::Aiming: return aimingHeadWeight;
        case Mode::Strafe: return strafeHeadWeight;
        case Mode::Free: return freeHeadWeight;
        case Mode::Off: return 0.0f;
    }
    return 0.0f;
}

Vector3 HeadTrack::FindLookPosition() const {
    // A set target wins over the camera, and the body's forward serves when there is neither.
    if (const Transform* target = lookTarget.Resolve()) {
        return target->GetPosition();
    }
    if (const Camera* camera = Camera::main()) {
        const Transform& view = camera->GetTransform();
        return view.GetPosition() + view.GetForward() * lookDistance;
    }
    return GetTransform().GetPosition() + GetTransform().GetForward() * lookDistance;
}

void HeadTrack::MeasureAngles() {
    const Transform* headBone = head.Resolve();
    Vector3 from = headBone != nullptr ? headBone->GetPosition() : GetTransform().GetPosition();
    // Measured in the body's own space, so a yaw of 0 is straight ahead whichever way the
    // character faces.
    Vector3 local = GetTransform().InverseTransformDirection(currentLookPosition - from);
    // Closer than 0.01 to the head, the point gives no usable direction, so the head looks
    // straight ahead.
    if (local.sqrMagnitude() < 0.0001f) {
        currentYaw = 0.0f;
        currentPitch = 0.0f;
        return;
    }
    // A local direction of (1, 0, 1) gives yaw 45 and pitch 0. A direction of (1, 0, -1) gives yaw
    // 135, which the default limits cut to 80.
    float yaw = Mathf::Atan2(local.x, local.z) * Mathf::Rad2Deg;
    float pitch = Mathf::Atan2(local.y, Mathf::Sqrt(local.x * local.x + local.z * local.z)) * Mathf::Rad2Deg;
    currentYaw = Mathf::Clamp(yaw, horizontalAngleLimit.x, horizontalAngleLimit.y);
    currentPitch = Mathf::Clamp(pitch, verticalAngleLimit.x, verticalAngleLimit.y);
}

// The spine takes the body's share of the turn; the head takes the rest of its own share, less what it already
// inherits when it hangs below the spine.
void HeadTrack::PoseBones() {
    Transform* spineBone = spine.Resolve();
    Transform* headBone = head.Resolve();
    // Without a spine bone the body takes nothing, and the head turns by its full weight.
    float bodyShare = spineBone != nullptr ? currentBodyWeight : 0.0f;
    if (spineBone != nullptr) {
        // Pitch counts up as positive while the Euler x turn runs the other way, hence the minus.
        // The angles are applied on top of the rest rotation, which must stay the one recorded in
        // Start.
        spineBone->SetLocalRotation(spineRest_ *
                                    Quaternion::Euler(-currentPitch * bodyShare, currentYaw * bodyShare, 0.0f));
    }
    if (headBone == nullptr) {
        return;
    }
    bool inheritsSpine = spineBone != nullptr && headBone->IsChildOf(*spineBone);
    // Strafing with the default weights, the spine turns 0.6 and the head adds 0.3 to reach 0.9.
    // The floor of zero keeps the head from turning back when the body weight is the larger one.
    float headShare = inheritsSpine ? Mathf::Max(0.0f, currentHeadWeight - bodyShare) : currentHeadWeight;
    headBone->SetLocalRotation(headRest_ * Quaternion::Euler(-currentPitch * headShare, currentYaw * headShare, 0.0f));
}

void HeadTrack::Describe(TypeTable<HeadTrack>& table) {
    table.Field("strafeBodyWeight", &HeadTrack::strafeBodyWeight);
    table.Field("aimingBodyWeight", &HeadTrack::aimingBodyWeight);
    table.Field("freeBodyWeight", &HeadTrack::freeBodyWeight);
    table.Field("strafeHeadWeight", &HeadTrack::strafeHeadWeight);
    table.Field("aimingHeadWeight", &HeadTrack::aimingHeadWeight);
    table.Field("freeHeadWeight", &HeadTrack::freeHeadWeight);
    table.Field("smooth", &HeadTrack::smooth);
    table.Field("horizontalAngleLimit", &HeadTrack::horizontalAngleLimit);
    table.Field("verticalAngleLimit", &HeadTrack::verticalAngleLimit);
    table.Field("lookDistance", &HeadTrack::lookDistance);
    table.Field("head", &HeadTrack::head);
    table.Field("spine", &HeadTrack::spine);
    table.Field("lookTarget", &HeadTrack::lookTarget);
    table.Operation("UpdateHeadTrack", &HeadTrack::UpdateHeadTrack);
    table.Operation("RemoveLookTarget", &HeadTrack::RemoveLookTarget);
}
