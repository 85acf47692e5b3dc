/*
 * Gives an AI character its walking, patrolling and sight. MoveTo and Stop set or clear a
 * destination, and UpdateAI turns it into movement each time it runs, steering straight or along a
 * navigation path. Patrol drives the same two methods from the waypoint area and has to be called
 * repeatedly to make progress. FindTarget returns what it sees without storing it; the caller
 * passes the result to SetCurrentTarget, which the distance and death queries then read.
 */
#include "packages/thirdperson/AIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/thirdperson/Waypoint.h"
#include "packages/thirdperson/WaypointArea.h"
#include "packages/thirdperson/vHealthController.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kReplanMoveDistance = 1.0f;  // meters the destination moves before the path is planned again
constexpr float kReplanDelay = 0.5f;         // seconds between plans while no path reaches the destination

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void AIController::UpdateAI() {
    if (hasDestination && !isDead) {
        const Vector3 toPoint = Flat(GetSteeringPoint() - GetTransform().GetPosition());
        // Arrival is tested against the destination itself, not the steering point, so passing a
        // corner of the path does not end the walk.
        if (IsNear(destination)) {
            Stop();
        } else {
            SetMove(toPoint, destinationSpeed_);
            RotateToward(toPoint);
        }
    }
    qvAIMotor::UpdateAI();
}

Vector3 AIController::GetSteeringPoint() {
    if (!useNavMeshAgent) {
        return destination;
    }
    NavMeshAgent* agent = FindOrAddAgent();
    if (agent == nullptr) {
        return destination;
    }
    replanTimer_ -= Time::deltaTime();
    // The comparison is with the destination the agent holds, not with last frame's, so small
    // steps of a moving target add up until they exceed 1 m and cause a new plan.
    const bool destinationMoved = Flat(agent->GetDestination() - destination).magnitude() > kReplanMoveDistance;
    // A moved destination is planned at once, but a missing path is retried at most every half
    // second. The timer keeps running down while a path exists, so a path lost later than that is
    // planned again immediately.
    if (destinationMoved || (!agent->HasPath() && replanTimer_ <= 0.0f)) {
        agent->SetDestination(destination);
        replanTimer_ = kReplanDelay;
    }
    return agent->HasPath() ? agent->GetSteeringTarget() : destination;
}

NavMeshAgent* AIController::FindOrAddAgent() {
    if (NavMeshAgent* agent = GetGameObject().GetComponent<NavMeshAgent>()) {
        return agent;
    }
    return &GetGameObject().AddComponent<NavMeshAgent>();
}

void AIController::SetWaypointArea(Ref<WaypointArea> area) {
    waypointArea = area;
    // A negative index makes the next Patrol ask the new area for its first waypoint, since an
    // index from the old area would mean nothing here.
    currentWaypoint = -1;
    waitTimer_ = 0.0f;
}

void AIController::MoveTo(Vector3 point, float speed) {
    destination = point;
    hasDestination = true;
    destinationSpeed_ = speed;
}

void AIController::Stop() {
    hasDestination = false;
    // Looks the agent up without adding one, so stopping a character that walks straight does not
    // give it an agent.
    if (NavMeshAgent* agent = GetGameObject().GetComponent<NavMeshAgent>()) {
        agent->ResetPath();
    }
    StopMove();
}

bool AIController::HasArrived() const {
    return !hasDestination || IsNear(destination);
}

void AIController::Patrol() {
    const WaypointArea* area = waypointArea.Resolve();
    if (area == nullptr) {
        Stop();
        return;
    }
    if (currentWaypoint < 0) {
        currentWaypoint = area->GetNextIndex(-1);
    }
    const Waypoint* point = area->GetWaypoint(currentWaypoint);
    if (point == nullptr) {
        Stop();
        return;
    }
    if (!IsNear(point->GetPosition())) {
        MoveTo(point->GetPosition(), patrolSpeed);
        // Being pushed out of stopDistance restarts the stay, because the time has to be spent at
        // the waypoint without a break.
        waitTimer_ = 0.0f;
        return;
    }
    Stop();
    // Adds a whole frame's time per call, so Patrol must run once per frame. With timeToStay 2 and
    // frames of 0.5 s, the fourth call at the point moves on to the next index.
    waitTimer_ += Time::deltaTime();
    if (waitTimer_ < point->timeToStay) {
        return;
    }
    waitTimer_ = 0.0f;
    currentWaypoint = area->GetNextIndex(currentWaypoint);
}

bool AIController::IsNear(Vector3 point) const {
    return Flat(point - GetTransform().GetPosition()).magnitude() <= stopDistance;
}

bool AIController::IsDetectable(const GameObject& candidate) const {
    return &candidate != &GetGameObject() && detectionTags.Contains(candidate.GetTag());
}

Ref<Transform> AIController::FindTarget() const {
    const Vector3 eye = GetTransform().GetPosition() + Vector3::up * eyeHeight;
    Ref<Transform> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& found :
         Physics::OverlapSphere(eye, maxDetectDistance, detectionLayer, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = found.Resolve();
        if (collider == nullptr || !IsDetectable(collider->GetGameObject())) {
            continue;
        }
        Transform& candidate = collider->GetTransform();
        const float distance = Flat(candidate.GetPosition() - GetTransform().GetPosition()).magnitude();
        // The distance is compared first, so the sight check with its linecast is skipped for
        // candidates that could not win. Starting from infinity lets the first visible one
        // through, and at equal distances the earlier one stays.
        if (distance < nearestDistance && CanSee(candidate)) {
            nearest = Ref<Transform>(&candidate);
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool AIController::CanSee(const Transform& target) const {
    const Vector3 eye = GetTransform().GetPosition() + Vector3::up * eyeHeight;
    const Vector3 aim = target.GetPosition() + Vector3::up * eyeHeight;
    const Vector3 toTarget = Flat(target.GetPosition() - GetTransform().GetPosition());
    const float distance = toTarget.magnitude();
    if (distance > maxDetectDistance) {
        return false;
    }
    // Inside minDetectDistance the angle is not tested. With the defaults, 120 degrees means 60 to
    // either side, so a target at 90 degrees is noticed at 1.5 m but not at 5 m.
    if (distance > minDetectDistance &&
        Vector3::Angle(Flat(GetTransform().GetForward()), toTarget) > fieldOfView * 0.5f) {
        return false;
    }
    const std::optional<RaycastHit> blocked =
        Physics::Linecast(eye, aim, obstacleLayer, QueryTriggerInteraction::Ignore);
    if (!blocked) {
        return true;
    }
    // The line runs between the two characters and can strike their own colliders when these are
    // on an obstacle layer. A hit on the target, on this character or on a child of either
    // therefore does not count as blocking the view.
    const Transform& hit = blocked->collider->GetTransform();
    return &hit == &target || hit.IsChildOf(target) || &hit == &GetTransform() || hit.IsChildOf(GetTransform());
}

float AIController::TargetDistance() const {
    const Transform* target = currentTarget.Resolve();
    if (target == nullptr) {
        // Infinity makes a test such as "closer than the attack range" fail without a separate
        // check for a target.
        return std::numeric_limits<float>::infinity();
    }
    return Flat(target->GetPosition() - GetTransform().GetPosition()).magnitude();
}

bool AIController::IsTargetDead() const {
    const Transform* target = currentTarget.Resolve();
    if (target == nullptr) {
        // A target that is unset or gone counts as dead, while one without a health component
        // counts as alive.
        return true;
    }
    const vHealthController* health = target->GetGameObject().GetComponent<vHealthController>();
    return health != nullptr && health->IsDead();
}

void AIController::Describe(TypeTable<AIController>& table) {
    table.Base<qvAIMotor>();
    table.Field("waypointArea", &AIController::waypointArea);
    table.Field("detectionLayer", &AIController::detectionLayer);
    table.Field("detectionTags", &AIController::detectionTags);
    table.Field("obstacleLayer", &AIController::obstacleLayer);
    table.Field("useNavMeshAgent", &AIController::useNavMeshAgent);
    table.Field("maxDetectDistance", &AIController::maxDetectDistance);
    table.Field("minDetectDistance", &AIController::minDetectDistance);
    table.Field("fieldOfView", &AIController::fieldOfView);
    table.Field("eyeHeight", &AIController::eyeHeight);
    table.Field("stopDistance", &AIController::stopDistance);
    table.Field("patrolSpeed", &AIController::patrolSpeed);
    table.Field("chaseSpeed", &AIController::chaseSpeed);
    table.Field("currentTarget", &AIController::currentTarget);
    table.Operation("Stop", &AIController::Stop);
    table.Operation("SetWaypointArea", &AIController::SetWaypointArea);
}
