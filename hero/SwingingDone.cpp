/*
 * Hangs the player body from a grapple point on a spring joint while a key is held, and steers it
 * from there. Update runs key handling first, then the aim, then the forces, so a key press uses
 * the point left by an earlier frame's aim. The joint reference is the switch for the rest: while
 * it is set, aiming pauses and steering, reeling and rope drawing run; once cleared, the reverse
 * holds. StartSwing also opens a short reel-in window that a countdown, a delayed call or
 * StopSwing can close. The aim, the joint and its first distance use player, while pushes go to rb
 * and later distances start from this object's transform.
 */
#include "hero/SwingingDone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"

#include <optional>

using namespace engine;

namespace {

constexpr float kGroundProbeMargin = 0.2f;  // meters below half the body's height

}  // namespace

void SwingingDone::Start() {
    readyToJump = true;
}

void SwingingDone::Update() {
    // The ray starts at this transform, so the test assumes its position is the middle of the
    // body: a playerHeight of 2 gives a ray of 1.2 meters, reaching 0.2 below the feet.
    grounded = Physics::Raycast(GetTransform().GetPosition(), Vector3::down, playerHeight * 0.5f + kGroundProbeMargin,
                                whatIsGround)
                   .has_value();

    // Down is tested before up, so a key pressed and released within one frame starts the swing
    // and ends it in the same Update instead of leaving the body hanging.
    if (Input::GetKeyDown(swingKey)) {
        StartSwing();
    }
    if (Input::GetKeyUp(swingKey)) {
        StopSwing();
    }
    // Overwritten each frame, so a value put into moveSpeed elsewhere lasts until the next Update
    // at most.
    moveSpeed = sprintSpeed;
    CheckForSwingPoints();

    // Tested after the key handling, so a swing started this frame gets its first push at once and
    // one stopped this frame gets none.
    if (!joint.IsValid()) {
        return;
    }
    SwingGearMovement();
    if (isSpecialInputActive) {
        ReelIn();
    }
}

// Drawn after Update, so the rope starts from where the tip stands once this frame's Update steps
// have run.
void SwingingDone::LateUpdate() {
    DrawRope();
}

// A swing can only be ended by the key-up this component reads; once it stops running it would never see one,
// and the body would hang from the point until the next click.
void SwingingDone::OnDisable() {
    if (joint.IsValid()) {
        StopSwing();
    }
}

// The early returns come before any state changes, so a failed start leaves a running swing as it
// was.
void SwingingDone::StartSwing() {
    Debug::Log("YOloe Swing DOne");
    // A zero point stands for no hit yet: the key does nothing until the aim has found its first
    // grappleable point.
    if (predictionHit.point == Vector3::zero) {
        return;
    }
    Transform* body = player.Resolve();
    if (body == nullptr) {
        Debug::LogWarning("SwingingDone.StartSwing: player is unset or destroyed on '{}'", GetGameObject().GetName());
        return;
    }
    // A key-up missed while the swing ran (the key let go in a frame this component did not run) leaves the old
    // joint in place: the new swing replaces it rather than hanging the body from two points.
    RemoveJoint();

    activeGrapple = false;
    swinging = true;
    // Copied out of the prediction, so pushes, cable lengths and the rope all refer to one fixed
    // point for the whole swing.
    swingPoint = predictionHit.point;

    SpringJoint& made = body->GetGameObject().AddComponent<SpringJoint>();
    // Turned off before the anchor is set, so that the point assigned next is the one the joint
    // keeps.
    made.autoConfigureConnectedAnchor = false;
    made.connectedAnchor = swingPoint;
    // The cable starts out shorter than the real distance, so the spring pulls from the first
    // moment: at 20 meters the band runs from 5 (0.25) to 16 (0.8).
    const float distance = Vector3::Distance(body->GetPosition(), swingPoint);
    made.maxDistance = distance * kMaxDistanceFactor;
    made.minDistance = distance * kMinDistanceFactor;
    made.spring = kJointSpring;
    made.damper = kJointDamper;
    made.massScale = kJointMassScale;
    joint = Ref<SpringJoint>(made);

    // Two points are needed before DrawRope will write to the line; StopSwing sets the count back
    // to 0, which hides the rope.
    if (LineRenderer* rope = lr.Resolve()) {
        rope->SetPositionCount(2);
    }
    // The drawn end begins at the tip, so the rope is seen shooting out toward the point rather
    // than appearing at full length.
    if (const Transform* tip = gunTip.Resolve()) {
        currentGrapplePosition = tip->GetPosition();
    }
    // A window still open from a replaced swing keeps its pending close, so no second one is
    // queued; just the countdown below is refilled. The window ends at the earlier of jumpCooldown
    // and specialInputDuration: with 0.5 and 2 seconds it closes after 0.5.
    if (!isSpecialInputActive) {
        isSpecialInputActive = true;
        Invoke("ResetJumpKey", jumpCooldown);
        Debug::Log("Jumppppp");
    }
    currentSpecialInputTime = specialInputDuration;
}

// Runs on each release of the key, even when no swing began, so every step here has to tolerate a
// missing joint or rope.
void SwingingDone::StopSwing() {
    swinging = false;
    if (LineRenderer* rope = lr.Resolve()) {
        rope->SetPositionCount(0);
    }
    RemoveJoint();
    isSpecialInputActive = false;
    // The window of this swing is over; its pending close must not cut the next swing's window short.
    CancelInvoke("ResetJumpKey");
}

void SwingingDone::CheckForSwingPoints() {
    // The prediction is frozen during a swing; aiming resumes in the same Update that removes the
    // joint.
    if (joint.IsValid()) {
        return;
    }
    const Transform* body = player.Resolve();
    const Transform* tip = gunTip.Resolve();
    if (body == nullptr || tip == nullptr) {
        return;
    }

    // The angles are applied in the body's own frame, so the aim turns with the body; with both at
    // 0 the ray runs straight along its forward direction.
    const Quaternion aim = body->GetRotation() * Quaternion::Euler(XrotationAngle, YrotationAngle, 0.0f);
    const Vector3 direction = aim * Vector3::forward;
    std::optional<RaycastHit> hit =
        Physics::Raycast(tip->GetPosition(), direction, maxSwingDistance, whatIsGrappleable);
    // A miss keeps the previous hit, so the key can still swing from the last point found after
    // the aim has moved off it.
    if (hit) {
        predictionHit = *hit;
    }
}

void SwingingDone::SwingGearMovement() {
    const Transform* body = player.Resolve();
    if (body == nullptr) {
        return;
    }
    // The keys are tested independently: D with A cancels out, and W with either adds up to a
    // diagonal push.
    if (Input::GetKey(KeyCode::D)) {
        PushAlong(body->GetRight(), horizontalThrustForce);
    }
    if (Input::GetKey(KeyCode::A)) {
        PushAlong(-body->GetRight(), horizontalThrustForce);
    }
    if (Input::GetKey(KeyCode::W)) {
        PushAlong(body->GetForward(), horizontalThrustForce);
    }
    // Adds its push to the one ReelIn gives in the same frame, so holding space during the window
    // doubles the pull toward the point.
    if (Input::GetKey(KeyCode::Space) && isSpecialInputActive) {
        PushAlong((swingPoint - GetTransform().GetPosition()).normalized(), forwardThrustForce);
        SetCableBand(DistanceToSwingPoint(), kMaxDistanceFactor);
        Debug::Log("Enter Draw Rope");
    }
    if (Input::GetKey(KeyCode::S)) {
        // Worked out from the present distance each frame, so the extension does not pile up. The
        // cable goes slack only if extendCableSpeed exceeds a quarter of the distance: at 10
        // meters, adding 5 gives a maximum of 15 * 0.8 = 12, while adding 2 gives 9.6, which still
        // pulls.
        SetCableBand(DistanceToSwingPoint() + extendCableSpeed, kMaxDistanceFactor);
    }
}

void SwingingDone::ResetJumpKey() {
    isSpecialInputActive = false;
}

// Needs the reel-in window, a finished cooldown and ground contact together; grounded is the value
// from the latest Update.
void SwingingDone::MyInput() {
    if (!isSpecialInputActive || !readyToJump || !grounded) {
        return;
    }
    // Cleared before the jump and restored by the delayed ResetJump, so repeated calls within
    // jumpCooldown seconds do nothing.
    readyToJump = false;
    Jump();
    Invoke("ResetJump", jumpCooldown);
    Debug::Log("Jumppppp");
}

void SwingingDone::Jump() {
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        Debug::LogWarning("SwingingDone.Jump: rb is unset or destroyed on '{}'", GetGameObject().GetName());
        return;
    }
    Vector3 velocity = body->GetVelocity();
    // Vertical speed is dropped first so each jump leaves the ground alike: an impulse worth 5 m/s
    // gives a body falling at 10 m/s an upward 5 rather than a downward 5.
    velocity.y = 0.0f;
    body->SetVelocity(velocity);
    body->AddForce(GetTransform().GetUp() * jumpForce, ForceMode::Impulse);
}

void SwingingDone::ResetJump() {
    readyToJump = true;
}

void SwingingDone::ResetRestrictions() {
    activeGrapple = false;
}

void SwingingDone::DoFov(float /*endValue*/) {}

Routine SwingingDone::SwingCooldown() {
    isSwingOnCooldown = true;
    co_await WaitSeconds(swingCooldownTime);
    isSwingOnCooldown = false;
}

void SwingingDone::DrawRope() {
    if (!joint.IsValid()) {
        return;
    }
    // At 0.02 seconds a frame the end covers 0.16 of the remaining way; from 0.125 seconds on, the
    // clamp makes it arrive in one step instead of overshooting. This runs before the checks
    // below, so the end keeps travelling even when nothing can be drawn.
    currentGrapplePosition =
        Vector3::Lerp(currentGrapplePosition, swingPoint, Mathf::Clamp01(kRopeTravelSpeed * Time::deltaTime()));
    LineRenderer* rope = lr.Resolve();
    const Transform* tip = gunTip.Resolve();
    if (rope == nullptr || tip == nullptr || rope->positionCount() < 2) {
        return;
    }
    rope->SetPosition(0, tip->GetPosition());
    rope->SetPosition(1, currentGrapplePosition);
}

// The reel-in window pulls the body toward the grapple point and keeps the cable short; it runs after the air
// control, so its tighter band wins over the one the space bar or S set this frame.
void SwingingDone::ReelIn() {
    const float deltaTime = Time::deltaTime();
    PushAlong((swingPoint - GetTransform().GetPosition()).normalized(), forwardThrustForce);
    // Taken anew from the shrinking distance, so the cable stays shorter than the gap: 10 meters
    // gives a maximum of 3. The last band stays on the joint after the window closes, until S sets
    // another.
    SetCableBand(DistanceToSwingPoint(), kReelMaxDistanceFactor);
    currentSpecialInputTime -= deltaTime;
    if (currentSpecialInputTime <= 0.0f) {
        isSpecialInputActive = false;
    }
}

// Both ends scale from the same distance, so the minimum stays below the maximum as long as
// maxFactor is above kMinDistanceFactor.
void SwingingDone::SetCableBand(float distance, float maxFactor) {
    SpringJoint* current = joint.Resolve();
    if (current == nullptr) {
        return;
    }
    current->maxDistance = distance * maxFactor;
    current->minDistance = distance * kMinDistanceFactor;
}

// Switched off at once so it stops pulling this very frame; the object lets go of it at the end of the frame.
void SwingingDone::RemoveJoint() {
    if (SpringJoint* current = joint.Resolve()) {
        current->SetEnabled(false);
        Object::Destroy(Ref<Object>(current));
    }
    // Cleared now rather than when the destruction takes effect, because every joint.IsValid()
    // test reads this reference as a swing in progress.
    joint = {};
}

// A continuous push scaled by the frame time, as the swing has always been tuned.
void SwingingDone::PushAlong(Vector3 direction, float strength) const {
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }
    // At 0.02 seconds a frame, a strength of 500 becomes a force of 10, so the strength fields
    // need values far larger than the force wanted.
    body->AddForce(direction * (strength * Time::deltaTime()), ForceMode::Force);
}

float SwingingDone::DistanceToSwingPoint() const {
    return Vector3::Distance(GetTransform().GetPosition(), swingPoint);
}

// Invoke and CancelInvoke take "ResetJumpKey" and "ResetJump" as strings that match operations
// entered here, so a rename has to change both places. predictionHit has no entry; the aim fills
// it at run time.
void SwingingDone::Describe(TypeTable<SwingingDone>& table) {
    table.Field("lr", &SwingingDone::lr);
    table.Field("gunTip", &SwingingDone::gunTip);
    table.Field("player", &SwingingDone::player);
    table.Field("rb", &SwingingDone::rb);
    table.Field("whatIsGrappleable", &SwingingDone::whatIsGrappleable);
    table.Field("maxSwingDistance", &SwingingDone::maxSwingDistance);
    table.Field("XrotationAngle", &SwingingDone::XrotationAngle);
    table.Field("YrotationAngle", &SwingingDone::YrotationAngle);
    table.Field("swingPoint", &SwingingDone::swingPoint);
    table.Field("joint", &SwingingDone::joint);
    table.Field("swinging", &SwingingDone::swinging);
    table.Field("horizontalThrustForce", &SwingingDone::horizontalThrustForce);
    table.Field("forwardThrustForce", &SwingingDone::forwardThrustForce);
    table.Field("extendCableSpeed", &SwingingDone::extendCableSpeed);
    table.Field("swingKey", &SwingingDone::swingKey);
    table.Field("specialInputDuration", &SwingingDone::specialInputDuration);
    table.Field("currentSpecialInputTime", &SwingingDone::currentSpecialInputTime);
    table.Field("isSpecialInputActive", &SwingingDone::isSpecialInputActive);
    table.Field("currentGrapplePosition", &SwingingDone::currentGrapplePosition);
    table.Field("playerHeight", &SwingingDone::playerHeight);
    table.Field("whatIsGround", &SwingingDone::whatIsGround);
    table.Field("grounded", &SwingingDone::grounded);
    table.Field("jumpForce", &SwingingDone::jumpForce);
    table.Field("jumpCooldown", &SwingingDone::jumpCooldown);
    table.Field("readyToJump", &SwingingDone::readyToJump);
    table.Field("swingCooldownTime", &SwingingDone::swingCooldownTime);
    table.Field("isSwingOnCooldown", &SwingingDone::isSwingOnCooldown);
    table.Field("activeGrapple", &SwingingDone::activeGrapple);
    table.Field("sprintSpeed", &SwingingDone::sprintSpeed);
    table.Field("moveSpeed", &SwingingDone::moveSpeed);
    table.Operation("StartSwing", &SwingingDone::StartSwing);
    table.Operation("StopSwing", &SwingingDone::StopSwing);
    table.Operation("CheckForSwingPoints", &SwingingDone::CheckForSwingPoints);
    table.Operation("SwingGearMovement", &SwingingDone::SwingGearMovement);
    table.Operation("ResetJumpKey", &SwingingDone::ResetJumpKey);
    table.Operation("MyInput", &SwingingDone::MyInput);
    table.Operation("Jump", &SwingingDone::Jump);
    table.Operation("ResetJump", &SwingingDone::ResetJump);
    table.Operation("ResetRestrictions", &SwingingDone::ResetRestrictions);
    table.Operation("DoFov", &SwingingDone::DoFov);
    table.Operation("SwingCooldown", &SwingingDone::SwingCooldown);
}
