#pragma once

#include "addon/core/qvAIMotor.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/TagMask.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine
class WaypointArea;

// An AI character's senses and walking: it notices characters of its detection tags on its detection layers
// within sight (field of view, range, nothing of the obstacle layers in between), keeps one as its current target,
// and walks to a destination or along its waypoint area. It moves by velocity in a straight line to each point;
// with useNavMeshAgent the path will come from the navigation mesh once the population uses one. What to do (patrol,
// chase, fight) is decided by the AI's state machine controller. Lives on the character's root as its motor.
class AIController : public qvAIMotor {
public:
    engine::Ref<WaypointArea> waypointArea;
    int currentWaypoint = -1;  // index into the area's valid waypoints; -1 before the first
    engine::LayerMask detectionLayer{1};
    TagMask detectionTags{{"Player"}};
    engine::LayerMask obstacleLayer{1};
    bool useNavMeshAgent = false;
    float maxDetectDistance = 12.0f;  // meters
    float minDetectDistance = 2.0f;   // meters: noticed even from behind
    float fieldOfView = 120.0f;       // degrees, centred on the character's forward
    float eyeHeight = 1.6f;           // meters above the feet the character looks from
    float stopDistance = 0.6f;        // meters from a destination that count as arrived
    float patrolSpeed = 0.5f;         // band values: walk while patrolling, run while chasing
    float chaseSpeed = 1.0f;

    engine::Ref<engine::Transform> currentTarget;
    engine::Vector3 destination;
    bool hasDestination = false;

    // The area to patrol from now on, starting with its first waypoint.
    virtual void SetWaypointArea(engine::Ref<WaypointArea> area);
    // Walks (band value `speed`) to `point`, straight, until within stopDistance.
    void MoveTo(engine::Vector3 point, float speed);
    void Stop();
    [[nodiscard]] bool HasArrived() const;
    // Within stopDistance of `point` on the ground plane.
    [[nodiscard]] bool IsNear(engine::Vector3 point) const;
    // One step of the patrol: walk to the current waypoint, stay its time there, go on to the next.
    void Patrol();

    // The nearest character it can see now, or an empty ref.
    [[nodiscard]] engine::Ref<engine::Transform> FindTarget() const;
    [[nodiscard]] bool CanSee(const engine::Transform& target) const;
    [[nodiscard]] bool IsDetectable(const engine::GameObject& candidate) const;
    void SetCurrentTarget(engine::Ref<engine::Transform> target) { currentTarget = target; }
    void ClearTarget() { currentTarget = {}; }
    // Meters to the current target on the ground plane; infinity without one.
    [[nodiscard]] float TargetDistance() const;
    // The current target's health says it is dead (or it is gone).
    [[nodiscard]] bool IsTargetDead() const;

    static void Describe(engine::TypeTable<AIController>& table);

protected:
    void UpdateAI() override;

private:
    // The point to walk toward on the way to the destination: the next corner of the agent's path on the
    // navigation mesh, or the destination itself when the character walks straight (or the mesh has no path).
    [[nodiscard]] engine::Vector3 GetSteeringPoint();
    [[nodiscard]] engine::NavMeshAgent* FindOrAddAgent();

    float waitTimer_ = 0.0f;         // seconds spent at the current waypoint
    float replanTimer_ = 0.0f;       // seconds until a path that ran out may be planned again
    float destinationSpeed_ = 0.0f;  // band value of the walk to the destination
};
