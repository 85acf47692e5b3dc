/*
 * Carries a rider through mounting, riding and leaving a motorcycle. EnterEntry and ExitEntry
 * start a transition that either plays a cross-faded animation or teleports the rider and finishes
 * in the same call. For the animated kind, EvaluateToTargetPosition and EvaluateToTargetRotation
 * pull the transform from the animator's root pose to the seat or landing spot. During the ride,
 * FixedUpdate and Update handle input and OnAnimatorIK places the limbs. The motorcycle is reached
 * through vcBikeInput, so EnterEntry has to set that before collision, action state or IK code can
 * find it.
 */
#include "addon/vehicles/qvMotorcycleRiderBasic.h"

#include "addon/core/qvThirdPersonController.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvVehicleGetOnOff.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The rotation with `pose`'s pitch and roll and `yawSource`'s heading.
Quaternion WithYawOf(const Transform& pose, const Transform& yawSource) {
    // Only the Y angle is swapped: a pose of (10, 20, 5) with a yaw source heading of 90 gives
    // (10, 90, 5).
    const Vector3 euler = pose.GetEulerAngles();
    return Quaternion::Euler(euler.x, yawSource.GetEulerAngles().y, euler.z);
}

}  // namespace

// Waits for the base start-up to end before testing IsAvailable, so an unavailable rider leaves
// the animation hashes at their defaults. CurrentActionAnimation hands these hashes out, which
// means they have to be filled before the first get-on.
Routine qvMotorcycleRiderBasic::StartUpRoutine() {
    co_await WaitForRoutine(StartRoutine(qvMotorcycleRider::StartUpRoutine()));
    if (!IsAvailable()) {
        co_return;
    }
    getOnNearLeftAnimation = AnimationHash(GETON_L_NEAR);
    getOnNearRightAnimation = AnimationHash(GETON_R_NEAR);
    getOnFarLeftAnimation = AnimationHash(GETON_L_FAR);
    getOnFarRightAnimation = AnimationHash(GETON_R_FAR);
    getOffLeftAnimation = AnimationHash(GETOFF_L);
    getOffRightAnimation = AnimationHash(GETOFF_R);
    getOnDummyAnimation = AnimationHash(GETON_DUMMY);
    getOffDummyAnimation = AnimationHash(GETOFF_DUMMY);
}

// Narrows the choice by riderState, then useAnimation, then (for getting on) near or far, and last
// by side. Getting on from the left at a far point with useAnimation set gives
// getOnFarLeftAnimation. Getting off has no near or far variant. The result depends on the state
// at the moment of the call, so the same entry point yields different clips for GetOn and GetOff.
const AnimationHash& qvMotorcycleRiderBasic::CurrentActionAnimation() const {
    // Static because the function returns a reference, which must outlive the call.
    static const AnimationHash kNone;
    const EntryPoint* point = GetEntryPoint();
    if (point == nullptr) {
        return kNone;
    }
    const bool left = point->side == EntryPoint::EntrySide::Left;
    if (riderState == MotorcycleRidingState::GetOff) {
        if (!point->useAnimation) {
            return getOffDummyAnimation;
        }
        return left ? getOffLeftAnimation : getOffRightAnimation;
    }
    if (riderState == MotorcycleRidingState::GetOn) {
        if (!point->useAnimation) {
            return getOnDummyAnimation;
        }
        if (point->isNearGetOn) {
            return left ? getOnNearLeftAnimation : getOnNearRightAnimation;
        }
        return left ? getOnFarLeftAnimation : getOnFarRightAnimation;
    }
    return kNone;
}

// Compares the state now current on animator layer 0 with the clip that the rider's state and
// entry point call for.
bool qvMotorcycleRiderBasic::InActionAnimation() const {
    const Animator* animator = GetControllerAnimator();
    if (animator == nullptr) {
        return false;
    }
    const AnimationHash& expected = CurrentActionAnimation();
    // A hash of -1 means no clip is expected, and testing it first keeps it from ever counting as
    // a match.
    return expected.animationHash != -1 &&
           animator->GetCurrentAnimatorStateInfo(0).shortNameHash == expected.animationHash;
}

void qvMotorcycleRiderBasic::FixedUpdate() {
    if (!IsAvailable() || !isOnAction || !vcBikeInput.IsValid()) {
        return;
    }
    // deltaTime is shared with Update, which overwrites it with the frame's delta, so it must be
    // set here before the calls that follow.
    deltaTime = Time::fixedDeltaTime();
    InputHandle();
    UpdateAnimator(deltaTime);
}

void qvMotorcycleRiderBasic::Update() {
    if (!IsAvailable()) {
        return;
    }
    // Entry and exit input are polled whether or not a ride is under way; only the capsule update
    // below needs one.
    EnterInput();
    ExitInput();
    if (isOnAction && vcBikeInput.IsValid()) {
        deltaTime = Time::deltaTime();
        SetRiderCapsuleCollider();
    }
}

// Stores steering in x and throttle in z, then forwards both to the motorcycle's input if vcInput
// resolves. While lockMoveInput is set, input keeps its last values and nothing is forwarded.
void qvMotorcycleRiderBasic::MoveInput() {
    if (lockMoveInput) {
        return;
    }
    input.x = horizontalInput.GetAxisRaw();
    input.z = verticallInput.GetAxisRaw();
    if (qvMotorcycleInput* bikeInput = vcInput.Resolve()) {
        bikeInput->MoveInput(input);
    }
}

Animator* qvMotorcycleRiderBasic::RidingIKAnimator() const {
    if (!IsAvailable() || !isOnAction || riderState != MotorcycleRidingState::Riding || !vcBikeInput.IsValid()) {
        return nullptr;
    }
    return GetControllerAnimator();
}

// Goes from vcBikeInput to its vc, and gives null when either reference fails to resolve. Before
// the first get-on there is no motorcycle to find, so callers check the result.
qvMotorcycle* qvMotorcycleRiderBasic::GetRiddenMotorcycle() const {
    const qvMotorcycleInput* bikeInput = vcBikeInput.Resolve();
    return bikeInput != nullptr ? bikeInput->vc.Resolve() : nullptr;
}

void qvMotorcycleRiderBasic::PlaceHand(Animator& animator, AvatarIKGoal goal, const Ref<Transform>& target, bool free) {
    const Transform* grip = target.Resolve();
    // A weight of 1 implies that grip is not null, which is what allows the block below to
    // dereference it.
    const float weight = grip != nullptr && free ? 1.0f : 0.0f;
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
    if (weight > 0.0f) {
        animator.SetIKPosition(goal, grip->GetPosition());
        animator.SetIKRotation(goal, grip->GetRotation());
    }
}

void qvMotorcycleRiderBasic::PlaceFeet(Animator& animator, bool onPegs) const {
    const qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (motorcycle == nullptr) {
        return;
    }
    const std::pair<AvatarIKGoal, Ref<Transform>> feet[] = {{AvatarIKGoal::LeftFoot, motorcycle->ikLeftFoot},
                                                            {AvatarIKGoal::RightFoot, motorcycle->ikRightFoot}};
    for (const auto& [goal, target] : feet) {
        // Each foot is tested on its own, so one missing peg does not stop the other foot from
        // being placed.
        const Transform* peg = target.Resolve();
        if (peg == nullptr) {
            continue;
        }
        const float weight = onPegs ? 1.0f : 0.0f;
        animator.SetIKPositionWeight(goal, weight);
        animator.SetIKRotationWeight(goal, weight);
        if (onPegs) {
            animator.SetIKPosition(goal, peg->GetPosition());
            animator.SetIKRotation(goal, peg->GetRotation());
        }
    }
}

void qvMotorcycleRiderBasic::OnAnimatorIK(int /*layer*/) {
    Animator* animator = RidingIKAnimator();
    const qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (animator == nullptr || motorcycle == nullptr) {
        return;
    }
    // This class carries no weapons, so both hands are passed as free and hold any grip that
    // exists.
    PlaceHand(*animator, AvatarIKGoal::LeftHand, motorcycle->ikLeftHand, true);
    PlaceHand(*animator, AvatarIKGoal::RightHand, motorcycle->ikRightHand, true);
    // With the threshold at 0.1, a smoothed throttle of 0.1 puts the feet on the pegs, while 0.05
    // or any negative value releases them to the animation.
    PlaceFeet(*animator, inputSmooth.z >= kFeetOnPegsThrottle);
}

void qvMotorcycleRiderBasic::EnterEntry(int entryIndex) {
    qvMotorcycleRider::EnterEntry(entryIndex);
    const EntryPoint* point = GetEntryPoint();
    if (point == nullptr) {
        return;
    }
    // Has to come before SetCollisionWithMotorcycle, which finds the motorcycle through this
    // reference and would otherwise skip it or use the previous one.
    vcBikeInput = vcInput;
    // Collisions are ignored from the start of the mount, not from the start of the ride, because
    // the rider moves into the bike's space on the way to the seat. ExitActionState turns them on
    // again.
    SetCollisionWithMotorcycle(true);
    Animator* animator = GetControllerAnimator();
    // The animated path returns while the action is still in progress; only the path without
    // animation calls FinishEnterExitAction here.
    if (point->useAnimation) {
        SetIsPlayingAnimation(true);
        if (animator != nullptr) {
            animator->CrossFadeInFixedTime(CurrentActionAnimation().animationHash, kCrossFadeSeconds, 0);
        }
        OnStartGetOn.Invoke();
        return;
    }
    // The animator's root position is moved along with the transform so that the two agree after
    // the jump. Without a seat the rider stays in place, but the action is still finished below.
    if (const Transform* seat = point->seat.Resolve()) {
        if (animator != nullptr) {
            animator->SetRootPosition(seat->GetPosition());
        }
        GetTransform().SetPositionAndRotation(seat->GetPosition(), seat->GetRotation());
    }
    if (animator != nullptr) {
        animator->CrossFadeInFixedTime(getOnDummyAnimation.animationHash, 0.0f, 0);
    }
    FinishEnterExitAction();
}

void qvMotorcycleRiderBasic::ExitEntry(bool byRagdoll) {
    // Sampled before the base call, so that a state change made there cannot alter the answer.
    // GetOn and Riding both allow an exit; None and GetOff do not, which stops a second exit from
    // restarting the animation.
    const bool couldExit = riderState != MotorcycleRidingState::None && riderState != MotorcycleRidingState::GetOff;
    qvMotorcycleRider::ExitEntry(byRagdoll);
    const EntryPoint* point = GetEntryPoint();
    // A ragdoll exit goes no further than the base call: no animation, no teleport to the landing
    // spot, no OnStartGetOff and no FinishEnterExitAction.
    if (byRagdoll || !couldExit || point == nullptr) {
        return;
    }
    if (point->useAnimation) {
        SetIsPlayingAnimation(true);
        if (Animator* animator = GetControllerAnimator()) {
            animator->CrossFadeInFixedTime(CurrentActionAnimation().animationHash, kCrossFadeSeconds, 0);
        }
        OnStartGetOff.Invoke();
        return;
    }
    if (const Transform* landing = point->point.Resolve()) {
        GetTransform().SetPositionAndRotation(landing->GetPosition(), landing->GetRotation());
    }
    FinishEnterExitAction();
}

// Uses the entry point's curve values as blend factors between the animator's root position and
// the target, with horizontal and vertical movement handled apart because each has its own curve.
// Does nothing without a seat or outside GetOn and GetOff.
void qvMotorcycleRiderBasic::EvaluateToTargetPosition(float normalizedTime) {
    const EntryPoint* point = GetEntryPoint();
    const Transform* seat = point != nullptr ? point->seat.Resolve() : nullptr;
    if (seat == nullptr ||
        (riderState != MotorcycleRidingState::GetOn && riderState != MotorcycleRidingState::GetOff)) {
        return;
    }
    const bool gettingOn = riderState == MotorcycleRidingState::GetOn;
    const float xz = gettingOn ? point->matchGetInXZCurve.Evaluate(normalizedTime)
                               : point->matchGetOutXZCurve.Evaluate(normalizedTime);
    const float y = gettingOn ? point->matchGetInYCurve.Evaluate(normalizedTime)
                              : point->matchGetOutYCurve.Evaluate(normalizedTime);
    // Getting off aims at the fixed exitWorldPoint, while getting on recomputes the seat's
    // position at each call and so follows a moving motorcycle.
    Vector3 target = exitWorldPoint;
    if (gettingOn) {
        const qvMotorcycle* motorcycle = GetRiddenMotorcycle();
        // The seat's local position is read in the motorcycle's space, which equals its world
        // position when the seat is a direct child of the motorcycle.
        target = motorcycle != nullptr ? motorcycle->GetTransform().TransformPoint(seat->GetLocalPosition())
                                       : seat->GetPosition();
    }
    const Animator* animator = GetControllerAnimator();
    Vector3 position = animator != nullptr ? animator->GetRootPosition() : GetTransform().GetPosition();
    // Below 1 the curve value is the blend factor: root x 2, target x 4 and a value of 0.25 give
    // 2.5. The first call at 1 or above lands exactly on the target and clears the flag, so later
    // calls leave x and z to the root position.
    if (xz < 1.0f) {
        const float factor = Mathf::Clamp01(xz);
        position.x = Mathf::Lerp(position.x, target.x, factor);
        position.z = Mathf::Lerp(position.z, target.z, factor);
        finishMatchXZPosition = true;
    } else if (finishMatchXZPosition) {
        finishMatchXZPosition = false;
        position.x = target.x;
        position.z = target.z;
    }
    if (y < 1.0f) {
        position.y = Mathf::Lerp(position.y, target.y, Mathf::Clamp01(y));
        if (gettingOn) {
            // The lift is added after the blend and only when getting on. At normalised time 0.4
            // the default curve gives 0.2, so an enterDistanceProportion of 0.5 raises the rider
            // by 0.1. The final snap leaves it out and ends at the exact target height.
            position.y += farGetInYCurve.Evaluate(normalizedTime) * enterDistanceProportion;
        }
        finishMatchYPosition = true;
    } else if (finishMatchYPosition) {
        finishMatchYPosition = false;
        position.y = target.y;
    }
    GetTransform().SetPosition(position);
}

// Turns the rider in two phases split at towardVehicleRotationThreshold. When getting on, it first
// faces the seat and then takes the seat's heading; when getting off, both phases use the landing
// spot's heading. Both transforms must resolve, whichever direction is played, and any state other
// than GetOn is treated as getting off.
void qvMotorcycleRiderBasic::EvaluateToTargetRotation(float normalizedTime) {
    const EntryPoint* point = GetEntryPoint();
    const Transform* seat = point != nullptr ? point->seat.Resolve() : nullptr;
    const Transform* landing = point != nullptr ? point->point.Resolve() : nullptr;
    if (seat == nullptr || landing == nullptr) {
        return;
    }
    const bool gettingOn = riderState == MotorcycleRidingState::GetOn;
    Transform& transform = GetTransform();
    const Animator* animator = GetControllerAnimator();
    Quaternion rotation = animator != nullptr ? animator->GetRootRotation() : transform.GetRotation();
    if (normalizedTime < towardVehicleRotationThreshold) {
        Quaternion goal = WithYawOf(transform, *landing);
        if (gettingOn) {
            // Flattening the direction keeps the rider from tilting towards a higher or lower
            // seat. Directly above or below the seat nothing is left of it, so the current
            // rotation serves as the goal instead of a look direction of zero length.
            const Vector3 toSeat = Vector3::ProjectOnPlane(seat->GetPosition() - transform.GetPosition(), Vector3::up);
            goal = toSeat.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(toSeat.normalized(), Vector3::up)
                                                : transform.GetRotation();
        }
        // Normalised time is itself the blend factor, so at 0.3 the result lies 30% of the way
        // from the root rotation to the goal.
        rotation = Quaternion::Slerp(rotation, goal, normalizedTime);
    } else {
        const Quaternion goal = WithYawOf(transform, gettingOn ? *seat : *landing);
        // The blend arms finishMatchRotation, and the first call at 1 or later uses it to set the
        // exact goal once.
        if (normalizedTime < 1.0f) {
            rotation = Quaternion::Slerp(rotation, goal, normalizedTime);
            finishMatchRotation = true;
        } else if (finishMatchRotation) {
            finishMatchRotation = false;
            rotation = goal;
        }
    }
    transform.SetRotation(rotation);
}

void qvMotorcycleRiderBasic::EnterActionState() {
    qvMotorcycleRider::EnterActionState();
    qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (motorcycle == nullptr) {
        return;
    }
    motorcycle->EnterActionState(Ref<qvMotorcycleRider>(this));
    // The impulse equals the body's mass, so it changes the velocity by one unit per second along
    // the bike's down direction whether the mass is 100 or 300.
    if (Rigidbody* body = motorcycle->rb.Resolve()) {
        // The rider's weight settles the bike on its suspension.
        body->AddForce(-motorcycle->GetTransform().GetUp() * body->GetMass(), ForceMode::Impulse);
    }
}

void qvMotorcycleRiderBasic::ExitActionState(bool byRagdoll) {
    if (!isOnAction) {
        return;
    }
    // Fetched before the base call, so the motorcycle still hears of the exit whatever that call
    // changes.
    qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    qvMotorcycleRider::ExitActionState(byRagdoll);
    if (motorcycle != nullptr) {
        motorcycle->ExitActionState(byRagdoll);
    }
    // Looks the motorcycle up again through vcBikeInput, so that reference must not be cleared
    // earlier in this method.
    SetCollisionWithMotorcycle(false);
}

// Applies to the pairs formed by the rider's own colliders and the one collider that GetComponent
// returns for the motorcycle. Calls with true and false have to balance, or the rider stays able
// to pass through the bike after the ride.
void qvMotorcycleRiderBasic::SetCollisionWithMotorcycle(bool ignore) {
    const qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    Collider* bikeCollider = motorcycle != nullptr ? motorcycle->GetComponent<Collider>() : nullptr;
    if (bikeCollider == nullptr || !bikeCollider->IsInPhysicsWorld()) {
        return;
    }
    // The capsule, and the limb boxes that follow the animation with it: a seated rider must not push the bike.
    for (Collider* own : GetComponentsInChildren<Collider>(true)) {
        // Checked per collider, so one that is outside the physics world is skipped while the rest
        // are still paired.
        if (own->IsInPhysicsWorld()) {
            Physics::IgnoreCollision(*own, *bikeCollider, ignore);
        }
    }
}

void qvMotorcycleRiderBasic::Describe(TypeTable<qvMotorcycleRiderBasic>& table) {
    table.Base<qvMotorcycleRider>();
    table.Field("farGetInYCurve", &qvMotorcycleRiderBasic::farGetInYCurve);
    table.Field("useTachometer", &qvMotorcycleRiderBasic::useTachometer);
}
