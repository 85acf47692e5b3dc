/*
 * Lets the hero run along tagged walls and leap from one to another, driving the body's velocity
 * directly while the ordinary movement is locked. Each fixed step casts a ray for a wall, then
 * either moves a run that is on, ends it, or looks left and right for a wall to start on. The side
 * flags, the stored wall hit and the run direction come from that search and must be set before a
 * run is entered, because entering reads them. Jump presses are read in the frame update and only
 * change the run's state; the next fixed step does the flying. Starting and ending mirror each
 * other: the movement locks, gravity switch and halved capsule set by one are undone by the other.
 */
#include "addon/abilities/qvWallRun.h"

#include "addon/core/ChainedAction.h"
#include "addon/core/qvAnimatorParameters.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr const char* kWallRunState = "WallRunState";

// Vectors of length 0.00001 or less become zero instead of being divided by almost nothing.
// CastWallRay answers a zero direction with no hit, so a missing direction ends as "no wall"
// rather than as a wild ray.
Vector3 NormalizedOrZero(Vector3 value) {
    return value.magnitude() > 0.00001f ? value.normalized() : Vector3::zero;
}

}  // namespace

void qvWallRun::Start() {
    StartRoutine(StartAbilityRoutine());
}

// Waits for the end of the frame before looking up the input, which gives the other components
// their first frame to set themselves up. Without a controller it stops before making the ability
// available.
Routine qvWallRun::StartAbilityRoutine() {
    co_await WaitEndOfFrame();
    tpInput = GetGameObject().GetComponent<qvThirdPersonInput>();
    const qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        co_return;
    }
    const CapsuleCollider* capsule = controller->_capsuleCollider.Resolve();
    // The capsule's full width, so a radius of 0.3 gives 0.6. A wall jump is over once the hero is
    // this close to the far wall.
    wallDistance = 2.0f * (capsule != nullptr ? capsule->GetRadius() : controller->colliderRadiusDefault);
    SetIsAvailable(true);
}

float qvWallRun::GetAnimationSpeed() const {
    const Animator* animator = HeroAnimator();
    return animator != nullptr ? animator->GetFloat(qvAnimatorParameters::AnimationSpeed) : 1.0f;
}

void qvWallRun::SetAnimationSpeed(float value) {
    if (Animator* animator = HeroAnimator()) {
        animator->SetFloat(qvAnimatorParameters::AnimationSpeed, value);
    }
}

// Keeps the field and the animator's integer in step, so change the state through here. The
// animator receives the enumerator's number, which means that renumbering WallRunStateType also
// changes what its transitions see.
void qvWallRun::SetWallRunState(WallRunStateType value) {
    wallRunState_ = value;
    if (Animator* animator = HeroAnimator()) {
        animator->SetInteger(kWallRunState, static_cast<int>(value));
    }
}

// Raised along world up, not the hero's own up, so a tilted hero still casts from directly above
// its position.
Vector3 qvWallRun::WallCheckPosition() const {
    return GetTransform().GetPosition() + Vector3::up * 0.2f;
}

// Halfway between ahead and left: facing (0,0,1) with right (1,0,0) gives about (-0.71, 0, 0.71).
// For a hero moving parallel to a wall the ray is about 1.41 times as long as the gap, so a reach
// of 1 finds walls up to about 0.71 away.
Vector3 qvWallRun::LeftWallCheckDirection() const {
    return NormalizedOrZero(GetTransform().GetForward() - GetTransform().GetRight());
}

Vector3 qvWallRun::RightWallCheckDirection() const {
    return NormalizedOrZero(GetTransform().GetForward() + GetTransform().GetRight());
}

// What is left of the jump's range, as a straight line from its start: with a range of 10 and 4
// covered it is 6. It goes negative past the range, and has meaning only once a jump has set
// wallJumpStartPoint.
float qvWallRun::WallJumpRemainDistance() const {
    return maxWallJumpDistance - Vector3::Distance(wallJumpStartPoint, GetTransform().GetPosition());
}

// The axes are tested one by one, not as a length: a stick at (0.09, 0.09) counts as still, one at
// (0.11, 0) as moving.
bool qvWallRun::IsMoving() const {
    const qvThirdPersonController* controller = Controller();
    return controller != nullptr && (Mathf::Abs(controller->input.x) > 0.1f || Mathf::Abs(controller->input.z) > 0.1f);
}

void qvWallRun::FixedUpdate() {
    const qvThirdPersonInput* input = tpInput.Resolve();
    qvThirdPersonController* controller = Controller();
    if (!IsAvailable() || input == nullptr || !input->IsEnabled() || controller == nullptr) {
        return;
    }
    // The run locks the basic input, which also stops the stick reaching the motor: the run reads it itself.
    if (isOnAction) {
        controller->SetInput(Vector3(input->horizontalInput.GetAxis(), 0.0f, input->verticalInput.GetAxis()));
    }
    bool moving = IsMoving();
    std::optional<RaycastHit> hit = CheckRay();
    if (!hit) {
        if (debugMode) {
            Debug::Log("Ray cast else");
        }
        // Does nothing when no run is on. The return also skips the side search below, so a run
        // can start here only with a tagged wall in reach of CheckRay.
        ExitActionState(true);
        return;
    }
    if (!IsTagged(hit)) {
        if (debugMode) {
            Debug::Log("Wall Tag else");
        }
        // A run that has lost its wall to something else (a corner, a building beside it) would otherwise hold
        // the hero locked on that spot for ever: it ends as it does with nothing in reach.
        if (isOnAction) {
            ExitActionState(true);
        }
        return;
    }
    if (debugMode) {
        Debug::Log("In Ray Cast");
    }
    if (isOnAction) {
        // StaminaConsumption spends as well as tests, so it stands last: a step that already fails
        // on stick, time or wall costs nothing. The same test covers a wall jump in flight, so
        // letting go of the stick ends that too.
        if (moving && wallRunTimer >= 0.0f && (hasLeftWall || hasRightWall) && StaminaConsumption()) {
            if (debugMode) {
                Debug::Log("iS aCTION oN");
            }
            WallRunControl();
        } else {
            ExitActionState(true);
        }
        return;
    }
    // Uses the side flags left by an earlier CheckForWall. On the step that first finds a wall,
    // CheckForWall starts the run itself; this branch serves a wall that was found while something
    // else, such as an attack, still barred the start.
    if (moving && WallRunStartCondition()) {
        EnterActionState(true);
    } else {
        CheckForWall();
    }
}

void qvWallRun::Update() {
    if (!IsAvailable() || !isOnAction) {
        return;
    }
    // Read per frame because a button-down lasts a single frame, which a fixed step could miss or
    // see twice.
    WallJumpInput();
}

// Returns the nearest solid hit that isn't part of the hero, with triggers ignored. The tag isn't
// looked at here, so an untagged collider on wallLayer in front of a tagged wall hides that wall.
std::optional<RaycastHit> qvWallRun::CastWallRay(Vector3 origin, Vector3 direction, float distance) const {
    if (direction.sqrMagnitude() <= 0.0f) {
        return std::nullopt;
    }
    std::optional<RaycastHit> nearest;
    const Transform& own = GetTransform();
    for (const RaycastHit& hit :
         Physics::RaycastAll(Ray(origin, direction), distance, wallLayer, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        // The ray starts inside or close to the hero's own colliders, which would otherwise win as
        // the nearest hit.
        if (collider == nullptr || collider->GetTransform().IsChildOf(own)) {
            continue;
        }
        // The hits aren't taken to be sorted: own collider at 0.1, then 2.0, then 1.2 yields 1.2.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    }
    return nearest;
}

// False for an empty hit and for a collider that no longer resolves, so callers may read the hit
// after a true result without testing it again.
bool qvWallRun::IsTagged(const std::optional<RaycastHit>& hit) const {
    const Collider* collider = hit ? hit->collider.Resolve() : nullptr;
    return collider != nullptr && collider->GetGameObject().CompareTag(wallRunTag);
}

// The design leaves this ray open. While running it follows the wall being run on (or the jump's way); otherwise
// it takes the first tagged wall ahead or 45 degrees to either side, so a wall beside the path is seen as well
// as one straight ahead; with no tagged wall, whatever the forward ray hit decides.
std::optional<RaycastHit> qvWallRun::CheckRay() const {
    Vector3 origin = WallCheckPosition();
    if (isOnAction) {
        Vector3 direction = wallRunState_ == WallRunStateType::Jump   ? wallJumpDirection
                            : wallRunState_ == WallRunStateType::RunL ? LeftWallCheckDirection()
                                                                      : RightWallCheckDirection();
        return CastWallRay(origin, direction, maxWallJumpDistance);
    }
    std::optional<RaycastHit> ahead = CastWallRay(origin, GetTransform().GetForward(), maxWallJumpDistance);
    if (IsTagged(ahead)) {
        return ahead;
    }
    for (Vector3 side : {LeftWallCheckDirection(), RightWallCheckDirection()}) {
        std::optional<RaycastHit> hit = CastWallRay(origin, side, maxWallJumpDistance);
        if (IsTagged(hit)) {
            return hit;
        }
        // An untagged side hit stands in only when the forward ray met nothing, left before right.
        // FixedUpdate starts no run on an untagged hit, just as on none.
        if (!ahead) {
            ahead = hit;
        }
    }
    return ahead;
}

// True when a run is already on as well as when this call starts one; false means that no run
// could start.
bool qvWallRun::JumpInput() {
    if (isOnAction) {
        return true;
    }
    if (WallRunStartCondition()) {
        StartClimb = true;
        EnterActionState(false);
        return true;
    }
    return false;
}

// Besides answering, this records the answer in canStartAction, which is cleared first so that
// each early return leaves it false. It casts no ray: the wall comes from the flags CheckForWall
// last set.
bool qvWallRun::WallRunStartCondition() {
    canStartAction = false;
    const qvThirdPersonController* controller = Controller();
    if (!IsAvailable() || isOnAction || wallRunState_ != WallRunStateType::None || controller == nullptr) {
        return false;
    }
    if (!hasLeftWall && !hasRightWall) {
        return false;
    }
    // The layer count is tested first because layer 0 can be asked for its state only if it
    // exists.
    if (const Animator* animator = HeroAnimator(); animator != nullptr && animator->GetLayerCount() > 0 &&
                                                   animator->GetCurrentAnimatorStateInfo(0).IsTag("Attack")) {
        return false;
    }
    if (controller->isCrouching || controller->IsVehicleRiderOnAction()) {
        return false;
    }
    // With the switch on, the hook doesn't bar the start; EnterActionState then interrupts it
    // through CheckChainedAction. The rope below works the same way.
    if (controller->IsGrapplingHookOnAction() && !allowFromGrapplingHook) {
        return false;
    }
    if ((controller->IsGrapplingRopeOnAction() || controller->IsGrapplingRopeOnMoveAction()) &&
        !allowFromGrapplingRope) {
        return false;
    }
    // These have no switch: a run never takes over from them, and they have to end first.
    if (controller->IsRiderOnAction() || controller->IsSoftFlyingOnAction() || controller->IsSwimOnAction() ||
        controller->IsVFreeClimbOnAction()) {
        return false;
    }
    canStartAction = true;
    return true;
}

void qvWallRun::StartWallRun() {
    if (WallRunStartCondition()) {
        EnterActionState(false);
    }
}

// Pushes the stick fully forward. During a run this holds only until the next fixed step, where
// FixedUpdate passes on the real stick again.
void qvWallRun::StartRun() {
    if (qvThirdPersonController* controller = Controller()) {
        controller->SetInput(Vector3(0.0f, 0.0f, 1.0f));
    }
}

// Looks for a wall on either side, stores what it found and starts the run at once if the start
// condition allows. The flags are cleared first, so a wall out of reach is forgotten.
void qvWallRun::CheckForWall() {
    hasLeftWall = false;
    hasRightWall = false;
    Vector3 origin = WallCheckPosition();
    std::optional<RaycastHit> stored;
    if (wallRunState_ == WallRunStateType::RunL) {
        std::optional<RaycastHit> left = CastWallRay(origin, LeftWallCheckDirection(), maxWallDistance);
        hasLeftWall = IsTagged(left);
        stored = hasLeftWall ? left : std::nullopt;
    } else if (wallRunState_ == WallRunStateType::RunR) {
        std::optional<RaycastHit> right = CastWallRay(origin, RightWallCheckDirection(), maxWallDistance);
        hasRightWall = IsTagged(right);
        stored = right;
    } else if (wallExitTimer <= 0.0f) {
        std::optional<RaycastHit> left = CastWallRay(origin, LeftWallCheckDirection(), maxWallDistance);
        std::optional<RaycastHit> right = CastWallRay(origin, RightWallCheckDirection(), maxWallDistance);
        hasLeftWall = IsTagged(left);
        hasRightWall = IsTagged(right);
        if (hasLeftWall && hasRightWall) {
            // Walls on both sides cancel each other: in a corridor there is no side to run on.
            hasLeftWall = false;
            hasRightWall = false;
            if (wallRunState_ == WallRunStateType::Jump) {
                ExitActionState(false);
            }
            return;
        }
        // With no tagged wall on the left, the right hit is kept even if it is untagged or empty.
        // That starts nothing, because both flags are then false.
        stored = hasLeftWall ? left : right;
    }
    wallHit = stored;
    // Has to follow the storing of wallHit, whose normal it reads, and come before
    // EnterActionState, which turns the hero to the resulting direction.
    AlignRunDirection();
    if (hasLeftWall || hasRightWall) {
        EnterActionState(false);
    }
}

// Along the wall, the way the hero faces.
void qvWallRun::AlignRunDirection() {
    Vector3 normal = wallHit ? wallHit->normal : Vector3::zero;
    const Transform& own = GetTransform();
    Vector3 direction = Vector3::Cross(normal, own.GetUp());
    Vector3 forward = own.GetForward();
    if ((forward - direction).magnitude() > (forward + direction).magnitude()) {
        direction = -direction;
    }
    wallRunDirection = direction;
}

// Passing true skips the start condition, so such a caller must have tested it already, as
// FixedUpdate does. A call during a run changes nothing.
void qvWallRun::EnterActionState(bool triggeredByJoystick) {
    if (isOnAction || !IsAvailable()) {
        return;
    }
    if (!triggeredByJoystick && !WallRunStartCondition()) {
        return;
    }
    qvThirdPersonController* controller = Controller();
    qvThirdPersonInput* input = tpInput.Resolve();
    if (controller == nullptr || input == nullptr) {
        return;
    }
    // Comes before the locks below, so that whatever an interrupted hook or rope restores as it
    // ends can't undo them.
    CheckChainedAction();
    isOnAction = true;
    SetAnimationSpeed(1.0f);
    // The start condition guarantees one of the two flags, so no left wall means a right one.
    SetWallRunState(hasLeftWall ? WallRunStateType::RunL : WallRunStateType::RunR);
    controller->isJumping = false;
    controller->isSprinting = false;
    controller->isCrouching = false;
    input->SetLockBasicInput(true);
    controller->lockMovement = true;
    controller->lockRotation = true;
    controller->lockSetMoveSpeed = true;
    controller->verticalVelocity = 0.0f;
    controller->lockUpdateMoveDirection = true;
    controller->RotateToDirection(wallRunDirection, true);
    if (Rigidbody* body = Body()) {
        body->SetUseGravity(false);
        Vector3 velocity = body->GetVelocity();
        // Drops the rise or fall the hero arrived with and keeps the level speed; with gravity
        // off, a fall would otherwise carry on.
        body->SetVelocity(Vector3(velocity.x, 0.0f, velocity.z));
    }
    // Measured from where the run begins: starting at height 1 with wallRunHeight 2 aims at 3.
    wallRunTargetHeight = GetTransform().GetPosition().y + wallRunHeight;
    wallRunTimer = wallRunTime;
    wallExitTimer = wallExitTime;
    SetCameraState();
    SetCapsuleCollider(true);
    // Raised last, when the state, locks, camera and capsule are already those of the run.
    OnStartAction.Invoke();
}

// True ends the run outright. False only asks: the run ends if its time is up, its wall is gone or
// its stamina is spent, and otherwise goes on.
void qvWallRun::ExitActionState(bool triggeredByJoystick) {
    if (!isOnAction) {
        return;
    }
    if (!triggeredByJoystick) {
        // A wallRunTime of 0 or less means that time never ends the run here.
        bool timeUp = wallRunTime > 0.0f && wallRunTimer < 0.0f;
        bool noWall = !hasLeftWall && !hasRightWall;
        // The question itself costs stamina, since StaminaConsumption spends before it answers; it
        // is reached only with time and a wall left.
        if (!timeUp && !noWall && StaminaConsumption()) {
            return;
        }
    }
    EndRun();
}

// The chained exit of the design only ends a run whose time, wall or stamina is gone, which leaves a running wall
// run under a hook, a flight or a swim that has just taken over: a take-over ends it whatever its state.
void qvWallRun::Interrupt() {
    if (!isOnAction) {
        return;
    }
    EndRun();
}

// The wall the run was on is forgotten with it: a new run looks for its wall afresh, instead of starting again
// at once along a wall (and a direction) the hero may have left behind.
void qvWallRun::EndRun() {
    // Cleared first: should anything called below, or a listener of OnFinishAction, ask for the
    // end again, ExitActionState and Interrupt return at once.
    isOnAction = false;
    hasLeftWall = false;
    hasRightWall = false;
    wallHit.reset();
    SetAnimationSpeed(1.0f);
    wallRunTimer = 0.0f;
    // CheckForWall searches afresh only with this at or below zero, so a leftover wait would keep
    // the next wall from being found.
    wallExitTimer = 0.0f;
    // WallRunStartCondition refuses any state but None, so a run that left its state behind would
    // block the next one.
    SetWallRunState(WallRunStateType::None);
    qvThirdPersonController* controller = Controller();
    if (controller != nullptr) {
        controller->isJumping = false;
        controller->isSprinting = false;
        controller->isCrouching = false;
        // Releases the four locks EnterActionState took. They are cleared outright, not put back
        // to what they were before the run, so a new lock taken there needs its release here.
        controller->lockMovement = false;
        controller->lockRotation = false;
        controller->lockSetMoveSpeed = false;
        controller->lockUpdateMoveDirection = false;
    }
    if (qvThirdPersonInput* input = tpInput.Resolve()) {
        input->SetLockBasicInput(false);
        input->ResetCameraState();
    }
    if (Rigidbody* body = Body()) {
        body->SetUseGravity(true);
    }
    SetCapsuleCollider(false);
    OnFinishAction.Invoke();
}

// Interrupts only what the switches let a run take over from. With a switch off, the start
// condition has already refused to start over that action.
void qvWallRun::CheckChainedAction() {
    if (allowFromGrapplingHook) {
        ChainedAction::InterruptGrapplingHook(*this);
    }
    if (allowFromGrapplingRope) {
        ChainedAction::InterruptGrapplingRope(*this);
    }
}

void qvWallRun::SetCameraState() {
    qvThirdPersonInput* input = tpInput.Resolve();
    if (input == nullptr) {
        return;
    }
    // Left is asked first, as in EnterActionState, so the camera's side and the run's state agree.
    if (hasLeftWall) {
        input->ChangeCameraState(cameraStateLSide, true);
    } else if (hasRightWall) {
        input->ChangeCameraState(cameraStateRSide, true);
    } else {
        input->ResetCameraState();
    }
}

void qvWallRun::SetCapsuleCollider(bool activated) {
    const qvThirdPersonController* controller = Controller();
    CapsuleCollider* capsule = controller != nullptr ? controller->_capsuleCollider.Resolve() : nullptr;
    if (capsule == nullptr) {
        return;
    }
    // Worked out from the default height, not the present one, so repeated calls don't add up: a
    // default of 1.8 gives 0.9 during the run and 1.8 after it.
    capsule->SetHeight(controller->colliderHeightDefault * (activated ? 0.5f : 1.0f));
}

// Spends first, then answers whether anything is left, so calling it twice in a step charges
// twice. The step that brings stamina down to 0 already answers false, and so does a missing
// controller.
bool qvWallRun::StaminaConsumption() {
    qvThirdPersonController* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    bool sprinting = sprintInput.useInput && sprintInput.GetButton();
    controller->ReduceStamina(sprinting ? wallRunSprintStamina : wallRunStamina, true);
    controller->currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return controller->currentStamina > 0.0f;
}

// Our run and jump animations carry no motion of their own, so the control gives the body the motion they would:
// along the wall at the run speed towards the run's height, and across to the other wall on a jump. The run's
// rules (stick, wall, stamina) stay those of the fixed step.
void qvWallRun::WallRunControl() {
    if (debugMode) {
        Debug::Log("Wall Run Cntroll");
    }
    Rigidbody* body = Body();
    if (wallRunState_ == WallRunStateType::Jump) {
        if (body != nullptr) {
            // Set anew each step, so the jump flies straight at a constant speed; gravity has been
            // off since the run began.
            body->SetVelocity(wallJumpDirection * wallJumpSpeed);
        }
        float travelled = Vector3::Distance(wallJumpStartPoint, GetTransform().GetPosition());
        // Ends a body's width before the far wall: with the wall 5 away and wallDistance 0.6,
        // after 4.4. The run is then over, and the next fixed step can find that wall and start a
        // new run on it.
        if (WallJumpRemainDistance() <= 0.0f || travelled >= wallJumpDistance_ - wallDistance) {
            ExitActionState(true);
        }
        return;
    }
    const qvThirdPersonController* controller = Controller();
    Vector3 move = controller != nullptr ? controller->input : Vector3::zero;
    if (debugMode) {
        Debug::Log("Move X {}", move.x);
        Debug::Log("Move Y {}", move.z);
    }
    // Pushing forward slowly raises the height aimed at and pulling back lowers it. A full stick
    // adds one unit per second, or 0.02 in a step of 0.02 seconds.
    wallRunTargetHeight += move.z * Time::fixedDeltaTime();
    AlignRunDirection();
    if (body == nullptr) {
        return;
    }
    bool sprinting = sprintInput.useInput && sprintInput.GetButton();
    Vector3 velocity = NormalizedOrZero(wallRunDirection) * (sprinting ? wallRunSprintSpeed : wallRunSpeed);
    float height = GetTransform().GetPosition().y;
    // A band of 0.05 on either side stops the body hunting up and down around the target: aiming
    // at 3, it climbs below 2.95, sinks above 3.05 and in between adds no climb or sink.
    if (height < wallRunTargetHeight - 0.05f) {
        velocity.y = wallRunUpwardSpeed;
    } else if (height > wallRunTargetHeight + 0.05f) {
        velocity.y = -wallRunUpwardSpeed;
    }
    body->SetVelocity(velocity);
}

void qvWallRun::WallRunControlBackup() {
    Rigidbody* body = Body();
    if (body == nullptr || wallRunState_ == WallRunStateType::Jump) {
        return;
    }
    bool moving = IsMoving();
    bool sprinting = sprintInput.useInput && sprintInput.GetButton();
    Vector3 velocity =
        moving ? NormalizedOrZero(wallRunDirection) * (sprinting ? wallRunSprintSpeed : wallRunSpeed) : Vector3::zero;
    float height = GetTransform().GetPosition().y;
    if (height < wallRunTargetHeight) {
        velocity += Vector3::up * wallRunUpwardSpeed;
    } else if (height > wallRunTargetHeight) {
        velocity += Vector3::up * -wallRunUpwardSpeed;
    }
    body->SetVelocity(velocity);
    bool timeUp = wallRunTime > 0.0f && wallRunTimer < 0.0f;
    if (!moving || timeUp || (!hasLeftWall && !hasRightWall) || !StaminaConsumption()) {
        ExitActionState(false);
        return;
    }
    if (wallHit) {
        float step = wallRunPositioningSpeed * Time::fixedDeltaTime();
        if (wallHit->distance > wallDistance) {
            wallRunDirection -= wallHit->normal * step;
        } else if (wallHit->distance < wallDistance) {
            wallRunDirection += wallHit->normal * step;
        }
    }
}

void qvWallRun::WallJumpInput() {
    bool pressed = (wallJumpInput.useInput && wallJumpInput.GetButtonDown()) || forwardInput.GetButtonDown();
    // Only a run on a wall can jump; a press during a jump is ignored, so jumps can't be chained
    // in the air.
    if (!pressed || (wallRunState_ != WallRunStateType::RunL && wallRunState_ != WallRunStateType::RunR)) {
        return;
    }
    if (!useWallJump) {
        ExitActionState(false);
        return;
    }
    const qvThirdPersonController* controller = Controller();
    // Too little stamina refuses the jump but leaves the run going.
    if (controller == nullptr || controller->currentStamina < wallJumpStamina) {
        if (debugMode) {
            Debug::LogWarning("[QIX-WallRun] Lack of WallJump stamina");
        }
        return;
    }
    // Straight away from the wall by default. The camera's forward replaces it when the option is
    // on, and the normal remains the fallback if no camera resolves.
    Vector3 direction = wallHit ? wallHit->normal : Vector3::zero;
    if (useCameraDirectionForWallJump) {
        const qvThirdPersonInput* input = tpInput.Resolve();
        const Camera* camera = input != nullptr ? input->cameraMain.Resolve() : nullptr;
        direction = camera != nullptr ? camera->GetTransform().GetForward() : direction;
    }
    wallJumpDirection = NormalizedOrZero(direction);
    // The landing wall has to be known before take-off, because its distance sets both the jump's
    // end and its animation speed.
    std::optional<RaycastHit> hit = CastWallRay(GetTransform().GetPosition(), wallJumpDirection, maxWallJumpDistance);
    // A wall touched at distance 0 gives the jump no way to go (and no time to time its animation by): it counts
    // as a failed jump, like a wall without the tag.
    if (IsTagged(hit) && hit->distance > 0.0f) {
        if (debugMode) {
            Debug::Log("In Ray Cast");
        }
        wallJumpStartPoint = GetTransform().GetPosition();
        wallJumpDistance_ = hit->distance;
        wallRunTargetHeight = hit->point.y;
        float jumpSeconds = wallJumpSpeed > 0.0f ? hit->distance / wallJumpSpeed : 0.0f;
        // Stretches or squeezes the animation to last as long as the flight: 6 units at speed 12
        // take 0.5 seconds, so a 1 second animation plays at 2. A jump speed of 0 gives no flight
        // time, and the animation then keeps its normal speed instead of dividing by zero.
        SetAnimationSpeed(jumpSeconds > 0.0f ? wallJumpAnimationLength / jumpSeconds : 1.0f);
        wallExitTimer = wallExitTime;
        // From here CheckRay follows wallJumpDirection instead of the wall's side, and
        // WallRunControl flies the jump instead of running.
        SetWallRunState(WallRunStateType::Jump);
        return;
    }
    if (!hit) {
        if (debugMode) {
            Debug::Log("In Ray Cast Else");
        }
        ExitActionState(false);
    }
    if (cancelWhenWallJumpFail) {
        ExitActionState(false);
    }
}

// Looked up through the input on each call, so it is null until StartAbilityRoutine has found the
// input. Callers have to test the result.
qvThirdPersonController* qvWallRun::Controller() const {
    const qvThirdPersonInput* input = tpInput.Resolve();
    return input != nullptr ? input->cc.Resolve() : nullptr;
}

Animator* qvWallRun::HeroAnimator() const {
    return GetGameObject().GetComponent<Animator>();
}

// Null whenever the controller is, so a caller that needs both can't have a body without a
// controller.
Rigidbody* qvWallRun::Body() const {
    const qvThirdPersonController* controller = Controller();
    return controller != nullptr ? controller->_rigidbody.Resolve() : nullptr;
}

// Publishes members under string names. Those strings are separate from the C++ identifiers, so
// renaming a member doesn't rename its entry. Working state such as the timers, the stored hit,
// the run direction and wallDistance isn't listed; the ability sets those itself.
void qvWallRun::Describe(TypeTable<qvWallRun>& table) {
    table.Base<qvBehaviour>();
    table.Field("forwardInput", &qvWallRun::forwardInput);
    table.Field("leftInput", &qvWallRun::leftInput);
    table.Field("rightInput", &qvWallRun::rightInput);
    table.Field("sprintInput", &qvWallRun::sprintInput);
    table.Field("wallJumpInput", &qvWallRun::wallJumpInput);
    table.Field("moveStopLayerMask", &qvWallRun::moveStopLayerMask);
    table.Field("maxMoveStopCheckDistance", &qvWallRun::maxMoveStopCheckDistance);
    table.Field("moveStopWeight", &qvWallRun::moveStopWeight);
    table.Field("wallRunTag", &qvWallRun::wallRunTag);
    table.Field("wallLayer", &qvWallRun::wallLayer);
    table.Field("minGroundDistance", &qvWallRun::minGroundDistance);
    table.Field("maxWallDistance", &qvWallRun::maxWallDistance);
    table.Field("wallRunHeight", &qvWallRun::wallRunHeight);
    table.Field("wallRunPositioningSpeed", &qvWallRun::wallRunPositioningSpeed);
    table.Field("wallRunSpeed", &qvWallRun::wallRunSpeed);
    table.Field("wallRunSprintSpeed", &qvWallRun::wallRunSprintSpeed);
    table.Field("wallRunTime", &qvWallRun::wallRunTime);
    table.Field("useSprintToStartWallRun", &qvWallRun::useSprintToStartWallRun);
    table.Field("cameraStateLSide", &qvWallRun::cameraStateLSide);
    table.Field("cameraStateRSide", &qvWallRun::cameraStateRSide);
    table.Field("useWallJump", &qvWallRun::useWallJump);
    table.Field("useCameraDirectionForWallJump", &qvWallRun::useCameraDirectionForWallJump);
    table.Field("cancelWhenWallJumpFail", &qvWallRun::cancelWhenWallJumpFail);
    table.Field("maxWallJumpDistance", &qvWallRun::maxWallJumpDistance);
    table.Field("wallJumpSpeed", &qvWallRun::wallJumpSpeed);
    table.Field("wallJumpAnimationLength", &qvWallRun::wallJumpAnimationLength);
    table.Field("wallExitTime", &qvWallRun::wallExitTime);
    table.Field("wallRunStamina", &qvWallRun::wallRunStamina);
    table.Field("wallRunSprintStamina", &qvWallRun::wallRunSprintStamina);
    table.Field("wallJumpStamina", &qvWallRun::wallJumpStamina);
    table.Field("staminaRecoveryDelay", &qvWallRun::staminaRecoveryDelay);
    table.Field("chainedAction", &qvWallRun::chainedAction);
    table.Field("allowFromGrapplingHook", &qvWallRun::allowFromGrapplingHook);
    table.Field("allowFromGrapplingRope", &qvWallRun::allowFromGrapplingRope);
    table.Field("OnStartAction", &qvWallRun::OnStartAction);
    table.Field("OnFinishAction", &qvWallRun::OnFinishAction);
    table.Field("debugMode", &qvWallRun::debugMode);
    table.Field("wallRunUpwardSpeed", &qvWallRun::wallRunUpwardSpeed);
    // From here on the entries are methods rather than fields. Changing the parameters of one
    // changes what a caller by name has to pass, as with the flag of ExitActionState.
    table.Operation("WallJumpInput", &qvWallRun::WallJumpInput);
    table.Operation("StartWallRun", &qvWallRun::StartWallRun);
    table.Operation("StartRun", &qvWallRun::StartRun);
    table.Operation("ExitActionState", &qvWallRun::ExitActionState);
    table.Operation("Interrupt", &qvWallRun::Interrupt);
    table.Operation("CheckChainedAction", &qvWallRun::CheckChainedAction);
}
