#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"

#include <vector>

namespace engine {

template <typename T>
class TypeTable;

// Plans a character's walk over the navigation mesh: given a destination it keeps the corners of the path there
// and, each frame, drops the corners its object has reached. It does not move the object: the character's own
// motor walks toward GetSteeringTarget(). Lives on the character's root.
class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;             // meters per second the motor is asked to walk at
    float stoppingDistance = 0.0f;  // meters from the destination that count as arrived
    int areaMask = NavMesh::AllAreas;

    // Plans a path from the object's position; false (and no path) when the mesh does not join them. A path
    // that stops short of an unreachable destination still counts.
    bool SetDestination(Vector3 target);
    void ResetPath();

    [[nodiscard]] bool HasPath() const { return !corners_.empty(); }
    [[nodiscard]] Vector3 GetDestination() const { return destination_; }
    // The next corner to walk to; the object's own position without a path.
    [[nodiscard]] Vector3 GetSteeringTarget() const;
    // Meters along the remaining corners from the object; 0 without a path.
    [[nodiscard]] float GetRemainingDistance() const;
    // The corners still ahead, nearest first. Valid until the next frame.
    [[nodiscard]] const std::vector<Vector3>& GetCorners() const { return corners_; }

    static void Describe(TypeTable<NavMeshAgent>& table);

protected:
    void Update() override;

private:
    void DropReachedCorners();

    std::vector<Vector3> corners_;
    Vector3 destination_;
};

}  // namespace engine
