/*
 * Lets a character grab a tagged wall, move over it and climb onto its top. Update reads the
 * buttons and starts or ends the climb, while FixedUpdate moves the body by probing the wall at
 * the next chest position and snapping to what it finds. Two flags carry the state:
 * dragInfo.inDrag says a climb is on and may be cleared from outside, and holdingBody_ remembers
 * that the motor's body was taken and is still to be given back. Each ClimbingBody::Take is thus
 * paired with one Release.
 */
#include "packages/thirdperson/vFreeClimb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/thirdperson/ClimbingBody.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

using namespace engine;

namespace {

constexpr float kLedgeReach = 0.3f;       // meters past the surface a ledge is looked for
constexpr float kStepOffDistance = 0.1f;  // meters above the ground at which climbing down steps off
constexpr float kLedgeMinUp = 0.7f;       // a ledge's normal must point at least this much up

// Drops the height part, so that facing and wall directions stay level. The result is not unit
// length and may be zero, which is why callers test it before normalizing.
Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

void vFreeClimb::Update() {
    if (dragInfo.inDrag) {
        if (exitInput.GetButtonDown()) {
            ExitClimb();
        }
        // Returns whether or not the climb just ended, so a button bound to both enter and exit
        // cannot end a climb and start another in the same frame.
        return;
    }
    if (!enterInput.GetButtonDown()) {
        return;
    }
    const vThirdPersonMotor* motor = GetMotor();
    // Another action that owns the body, or death, blocks a new climb. Without a motor this check
    // is passed over.
    if (motor != nullptr && (motor->customAction || motor->isDead)) {
        return;
    }
    if (std::optional<RaycastHit> hit = FindClimbableSurface()) {
        EnterClimb(hit->point, hit->normal);
    }
}

// A climb ended from outside (an ability interrupting it) leaves the drag state cleared; the body comes back here.
void vFreeClimb::FixedUpdate() {
    if (!dragInfo.inDrag) {
        // Gives the body back once. onExitClimb is not raised on this path; only ExitClimb raises
        // it.
        if (holdingBody_) {
            holdingBody_ = false;
            if (vThirdPersonMotor* motor = GetMotor()) {
                ClimbingBody::Release(*motor);
            }
        }
        return;
    }
    MoveOnSurface(Time::fixedDeltaTime());
}

void vFreeClimb::EnterClimb(Vector3 position, Vector3 normal) {
    dragInfo.inDrag = true;
    dragInfo.position = position;
    dragInfo.normal = normal;
    if (vThirdPersonMotor* motor = GetMotor()) {
        ClimbingBody::Take(*motor);
        holdingBody_ = true;
        // HoldAt reads just the point and normal of a hit, so these two are enough to place the
        // body.
        RaycastHit hold;
        hold.point = position;
        hold.normal = normal;
        HoldAt(hold);
    }
    onEnterClimb.Invoke();
}

void vFreeClimb::ExitClimb() {
    // Either flag is enough to go on, so a climb whose drag state was cleared from outside can
    // still be ended here before the next fixed step. With both off, a repeated call does nothing
    // and raises no event.
    if (!dragInfo.inDrag && !holdingBody_) {
        return;
    }
    // Both flags are cleared before onExitClimb, so a listener that calls ExitClimb again returns
    // at once.
    dragInfo = DragInfo{};
    if (holdingBody_) {
        holdingBody_ = false;
        if (vThirdPersonMotor* motor = GetMotor()) {
            ClimbingBody::Release(*motor);
        }
    }
    onExitClimb.Invoke();
}

std::optional<RaycastHit> vFreeClimb::FindClimbableSurface() const {
    const Transform& transform = GetTransform();
    Vector3 forward = Flat(transform.GetForward());
    // Looking straight up or down leaves no level direction to probe. The limit is on the squared
    // length, so it stands for a length of 0.001.
    if (forward.sqrMagnitude() < 1e-6f) {
        return std::nullopt;
    }
    return ProbeSurface(transform.GetPosition() + Vector3::up * chestHeight, forward.normalized());
}

// The first thing ahead decides: a plain wall in front of a climbable one is not climbed through.
std::optional<RaycastHit> vFreeClimb::ProbeSurface(Vector3 chest, Vector3 toward) const {
    for (const RaycastHit& hit : Physics::RaycastAll(Ray(chest, toward), detectDistance + wallOffset, draggableWall,
                                                     QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        // The character's own colliders, on this object or below it, are passed over so that they
        // cannot hide the wall.
        if (collider == nullptr || collider->GetGameObject().GetTransform().IsChildOf(GetTransform())) {
            continue;
        }
        return IsClimbable(hit) ? std::optional<RaycastHit>(hit) : std::nullopt;
    }
    return std::nullopt;
}

bool vFreeClimb::IsClimbable(const RaycastHit& hit) const {
    const Collider* collider = hit.collider.Resolve();
    return collider != nullptr && collider->GetGameObject().CompareTag(climbableTag);
}

void vFreeClimb::HoldAt(const RaycastHit& hit) {
    vThirdPersonMotor* motor = GetMotor();
    // A floor or ceiling has no level part in its normal, so there is no side to hang on; the body
    // and the stored surface stay as they were.
    Vector3 outward = Flat(hit.normal);
    if (motor == nullptr || outward.sqrMagnitude() < 1e-6f) {
        return;
    }
    outward = outward.normalized();
    dragInfo.position = hit.point;
    dragInfo.normal = hit.normal;
    // The hit is at chest height, so the feet go chestHeight below it and wallOffset out from the
    // wall. With 1.3 and 0.4, a hit 2.0 up puts the feet at 0.7, 0.4 in front of the surface. The
    // body faces into the wall.
    Vector3 feet = hit.point + outward * wallOffset - Vector3::up * chestHeight;
    ClimbingBody::Place(*motor, feet, Quaternion::LookRotation(-outward, Vector3::up));
}

void vFreeClimb::MoveOnSurface(float deltaSeconds) {
    vThirdPersonMotor* motor = GetMotor();
    Vector3 outward = Flat(dragInfo.normal);
    if (motor == nullptr || outward.sqrMagnitude() < 1e-6f) {
        return;
    }
    Vector3 face = -outward.normalized();
    float sideways = horizontalInput.GetAxis();
    float upward = verticalInput.GetAxis();
    // Both conditions are needed: without the downward input, a climb begun on the ground would
    // end on its first step.
    if (upward < 0.0f && motor->groundDistance <= kStepOffDistance) {
        ExitClimb();
        return;
    }

    // Up and face are perpendicular unit vectors, so the result already has length 1. A face along
    // +z gives +x.
    Vector3 right = Vector3::Cross(Vector3::up, face);
    Vector3 step = (right * sideways + Vector3::up * upward) * (climbSpeed * deltaSeconds);
    // The probe starts from where the chest would be after the step, before the body moves. A hit
    // there also brings the new normal, so the body turns with a curved wall.
    Vector3 chest = GetTransform().GetPosition() + Vector3::up * chestHeight + step;
    if (std::optional<RaycastHit> hit = ProbeSurface(chest, face)) {
        HoldAt(*hit);
        return;
    }
    // No surface where the hands would go: over the top when climbing up, otherwise stay put.
    if (upward > 0.0f && TryClimbUp()) {
        return;
    }
    // Placed again where it already is, so that the climb still sets the pose in this fixed step.
    ClimbingBody::Place(*motor, GetTransform().GetPosition(), GetTransform().GetRotation());
}

bool vFreeClimb::TryClimbUp() {
    vThirdPersonMotor* motor = GetMotor();
    Vector3 outward = Flat(dragInfo.normal);
    if (motor == nullptr || outward.sqrMagnitude() < 1e-6f) {
        return false;
    }
    Vector3 face = -outward.normalized();
    Vector3 hands = GetTransform().GetPosition() + Vector3::up * chestHeight;
    // The body hangs wallOffset in front of the wall, so adding kLedgeReach puts the ray 0.3
    // meters behind the surface. It starts climbUpHeight above the chest and runs down to the
    // height of the feet.
    Vector3 above = hands + Vector3::up * climbUpHeight + face * (wallOffset + kLedgeReach);
    std::optional<RaycastHit> ledge = Physics::Raycast(above, Vector3::down, climbUpHeight + chestHeight,
                                                       motor->groundLayer, QueryTriggerInteraction::Ignore);
    // An upward part of 0.7 allows slopes up to about 45 degrees; anything steeper is no place to
    // stand.
    if (!ledge || ledge->normal.y < kLedgeMinUp) {
        return false;
    }
    Quaternion facing = GetTransform().GetRotation();
    // The climb ends before the body is set on the ledge, so onExitClimb is raised ahead of
    // onClimbUp. The facing is read first, so nothing done during the exit can change it.
    ExitClimb();
    ClimbingBody::Place(*motor, ledge->point, facing);
    onClimbUp.Invoke();
    return true;
}

vThirdPersonMotor* vFreeClimb::GetMotor() const {
    // Looked up at each call and null when the object has no motor, so callers check it.
    return GetGameObject().GetComponent<vThirdPersonMotor>();
}

void vFreeClimb::Describe(TypeTable<vFreeClimb>& table) {
    // After the controller's fixed step, so the climb has the last word on where the body is.
    table.ExecutionOrder(100);
    table.Field("enterInput", &vFreeClimb::enterInput);
    table.Field("exitInput", &vFreeClimb::exitInput);
    table.Field("horizontalInput", &vFreeClimb::horizontalInput);
    table.Field("verticalInput", &vFreeClimb::verticalInput);
    table.Field("draggableWall", &vFreeClimb::draggableWall);
    table.Field("climbableTag", &vFreeClimb::climbableTag);
    table.Field("climbSpeed", &vFreeClimb::climbSpeed);
    table.Field("detectDistance", &vFreeClimb::detectDistance);
    table.Field("wallOffset", &vFreeClimb::wallOffset);
    table.Field("chestHeight", &vFreeClimb::chestHeight);
    table.Field("climbUpHeight", &vFreeClimb::climbUpHeight);
    // Ending a climb is offered as an operation; starting one is not.
    table.Operation("ExitClimb", &vFreeClimb::ExitClimb);
}
