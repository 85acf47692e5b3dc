/*
 * Moves a companion dolphin around the player's dolphin by switching at random between following
 * it, swimming at its side and wandering, with a jump at intervals. Each frame counts the timers
 * down, carries out the current behaviour, considers a jump, and finally draws a new behaviour if
 * neither following nor swimming alongside is on. That order lets an expired behaviour or a jump
 * be replaced within the same frame. Steering goes through TurnTowards and MoveBy, which work with
 * or without a Rigidbody.
 */
#include "world/AIDolphinController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kGoalReach = 0.1f;  // meters: closer counts as there
// The jump ends after this fixed time, whatever the height; touching the water is not detected.
constexpr float kJumpSeconds = 0.5f;

}  // namespace

// A playerDolphin that is already set wins over the tag search. The search runs only here, so if
// it finds nothing, Update keeps returning early until the reference is set some other way. Timers
// start full, which puts the first jump a whole jumpInterval away.
void AIDolphinController::Start() {
    rb = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
    if (!playerDolphin.IsValid()) {
        if (GameObject* player = GameObject::FindWithTag("PlayerDolphin")) {
            playerDolphin = Ref<Transform>(player->GetTransform());
        }
    }
    followTimer = followDuration;
    alongsideTimer = alongsideDuration;
    jumpTimer = jumpInterval;
    wanderTimer = wanderTime;
}

// With no behaviour on (or while wandering) a new one is drawn every frame, so a wander leg rarely lasts.
void AIDolphinController::Update() {
    Transform* player = playerDolphin.Resolve();
    if (player == nullptr || !player->GetGameObject().IsActiveInHierarchy()) {
        return;  // nobody to keep company: the player's dolphin is parked while nobody rides it
    }
    IgnorePlayerCollisions(*player);
    const float seconds = Time::deltaTime();
    // All three run down whichever behaviour is on; ChangeBehaviour refills the one it needs. They
    // stand still while the player's dolphin is inactive, because Update has returned by then.
    followTimer -= seconds;
    alongsideTimer -= seconds;
    jumpTimer -= seconds;

    if (isFollowing) {
        if (followTimer <= 0.0f) {
            StopFollowing();
        } else {
            Follow(*player);
        }
    } else if (isMovingAlongside) {
        if (alongsideTimer <= 0.0f) {
            StopMovingAlongside();
        } else {
            MoveAlongside(*player);
        }
    } else if (isWandering) {
        Wander();
    }
    // A jump clears the current behaviour, so the check below draws a new one at once and the
    // dolphin keeps swimming in the air. isJumping prevents a second push when jumpInterval is
    // shorter than the jump itself.
    if (jumpTimer <= 0.0f && !isJumping) {
        Jump();
        jumpTimer = jumpInterval;
    }
    if (!isFollowing && !isMovingAlongside) {
        ChangeBehaviour();
    }
}

// The physics only pairs colliders on active objects, and the player's dolphin is parked (inactive) until it is
// ridden: the two are kept apart from the first frame both swim.
void AIDolphinController::IgnorePlayerCollisions(const Transform& player) {
    if (playerCollisionsIgnored_) {
        return;
    }
    Collider* theirs = player.GetGameObject().GetComponent<Collider>();
    Collider* ours = GetGameObject().GetComponent<Collider>();
    if (theirs != nullptr && ours != nullptr) {
        Physics::IgnoreCollision(*theirs, *ours);
    }
    // Set even when a collider is missing, so the lookup runs once and a collider added later is
    // not paired.
    playerCollisionsIgnored_ = true;
}

// The goal lies behind the player along its facing: at the origin, looking along +z with a
// followDistance of 3, it is (0, 0, -3). It tilts with the player, since the full forward vector
// is used.
void AIDolphinController::Follow(Transform& player) {
    SwimTo(player.GetPosition() - player.GetForward() * followDistance);
}

// A negative sideDistance would put the goal on the player's left.
void AIDolphinController::MoveAlongside(Transform& player) {
    SwimTo(player.GetPosition() + player.GetRight() * sideDistance);
}

void AIDolphinController::SwimTo(Vector3 goal) {
    const Vector3 toGoal = goal - GetTransform().GetPosition();
    if (toGoal.magnitude() <= kGoalReach) {
        return;
    }
    TurnTowards(toGoal.normalized());
    // The step is capped at the remaining distance so that a long frame cannot overshoot. With
    // 0.15 m to go and a speed of 10 over 0.02 s, the step is 0.15 m instead of 0.2 m.
    MoveBy(toGoal.normalized() * std::min(followSpeed * Time::deltaTime(), toGoal.magnitude()));
}

void AIDolphinController::Wander() {
    if (wanderTimer <= 0.0f) {
        Vector3 pick = Random::insideUnitSphere();
        pick.y = 0.0f;
        // A pick pointing almost straight up or down has hardly any length once y is removed and
        // cannot be normalised; zero then means staying in place.
        wanderDirection = pick.magnitude() > 0.00001f ? pick.normalized() : Vector3::zero;
        wanderTimer = wanderTime;
    } else {
        MoveBy(wanderDirection * (wanderSpeed * Time::deltaTime()));
        wanderTimer -= Time::deltaTime();
    }
    TurnTowards(wanderDirection);
}

// Ends whatever behaviour is on, so Update must draw another afterwards. Without a Rigidbody there
// is no push, but the jumping state still runs its course.
void AIDolphinController::Jump() {
    StopFollowing();
    StopMovingAlongside();
    isWandering = false;
    if (Rigidbody* body = rb.Resolve()) {
        body->AddForce(Vector3::up * jumpForce, ForceMode::Impulse);
    }
    isJumping = true;
    Debug::Log("Dolphin is jumping!");
    // The method is called by name, so this text has to match the ResetJump operation entered in
    // Describe.
    Invoke("ResetJump", kJumpSeconds);
}

void AIDolphinController::ResetJump() {
    isJumping = false;
    Debug::Log("Dolphin has landed and can jump again.");
}

// Clearing all three flags first keeps at most one behaviour on. The matching timer is refilled
// here because it may have run out while another behaviour was active.
void AIDolphinController::ChangeBehaviour() {
    isFollowing = false;
    isMovingAlongside = false;
    isWandering = false;
    switch (Random::Range(0, 3)) {
        case 0:
            isFollowing = true;
            followTimer = followDuration;
            break;
        case 1:
            isMovingAlongside = true;
            alongsideTimer = alongsideDuration;
            break;
        default:
            isWandering = true;
            wanderTimer = wanderTime;
            Debug::Log("Dolphin started wandering.");
            break;
    }
}

// Logs even if the dolphin was not following, as Jump calls both stop methods regardless of state.
void AIDolphinController::StopFollowing() {
    isFollowing = false;
    Debug::Log("Dolphin stopped following.");
}

void AIDolphinController::StopMovingAlongside() {
    isMovingAlongside = false;
    Debug::Log("Dolphin stopped moving alongside.");
}

void AIDolphinController::TurnTowards(Vector3 direction) {
    if (direction.magnitude() <= 0.00001f) {
        return;  // no way to face
    }
    Transform& transform = GetTransform();
    // Turns by a share of the remaining angle, so the motion slows as it nears the goal: a
    // rotationSpeed of 2 over 0.02 s covers 4 percent per frame.
    transform.SetRotation(Quaternion::Slerp(transform.GetRotation(), Quaternion::LookRotation(direction),
                                            rotationSpeed * Time::deltaTime()));
}

void AIDolphinController::MoveBy(Vector3 step) {
    const Vector3 next = GetTransform().GetPosition() + step;
    // With a Rigidbody the move goes through the body, so that physics and transform do not work
    // from different positions.
    if (Rigidbody* body = rb.Resolve()) {
        body->SetPosition(next);
    } else {
        GetTransform().SetPosition(next);
    }
}

// The timers and playerCollisionsIgnored_ are not in the table; Start fills the timers afresh.
void AIDolphinController::Describe(TypeTable<AIDolphinController>& table) {
    table.Field("playerDolphin", &AIDolphinController::playerDolphin);
    table.Field("followDistance", &AIDolphinController::followDistance);
    table.Field("sideDistance", &AIDolphinController::sideDistance);
    table.Field("followSpeed", &AIDolphinController::followSpeed);
    table.Field("wanderSpeed", &AIDolphinController::wanderSpeed);
    table.Field("jumpForce", &AIDolphinController::jumpForce);
    table.Field("rotationSpeed", &AIDolphinController::rotationSpeed);
    table.Field("wanderTime", &AIDolphinController::wanderTime);
    table.Field("jumpInterval", &AIDolphinController::jumpInterval);
    table.Field("followDuration", &AIDolphinController::followDuration);
    table.Field("alongsideDuration", &AIDolphinController::alongsideDuration);
    table.Field("rb", &AIDolphinController::rb);
    table.Field("isFollowing", &AIDolphinController::isFollowing);
    table.Field("isMovingAlongside", &AIDolphinController::isMovingAlongside);
    table.Field("isWandering", &AIDolphinController::isWandering);
    table.Field("isJumping", &AIDolphinController::isJumping);
    table.Field("wanderDirection", &AIDolphinController::wanderDirection);
    table.Operation("ResetJump", &AIDolphinController::ResetJump);
}
