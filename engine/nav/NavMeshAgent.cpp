#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kCornerReachedDistance = 0.3f;  // meters on the ground plane

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude();
}

}  // namespace

void NavMeshAgent::Update() {
    DropReachedCorners();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    corners_ = NavMesh::CalculatePath(GetTransform().GetPosition(), target, areaMask);
    DropReachedCorners();
    return !corners_.empty();
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
}

Vector3 NavMeshAgent::GetSteeringTarget() const {
    return corners_.empty() ? GetTransform().GetPosition() : corners_.front();
}

float NavMeshAgent::GetRemainingDistance() const {
    if (corners_.empty()) {
        return 0.0f;
    }
    float distance = FlatDistance(GetTransform().GetPosition(), corners_.front());
    for (std::size_t i = 1; i < corners_.size(); ++i) {
        distance += Vector3::Distance(corners_[i - 1], corners_[i]);
    }
    return distance;
}

// The last corner is the destination: it goes once the object is within stoppingDistance of it. A body pushed
// ahead along the path (or moved there) skips the corners before the farthest one it has reached.
void NavMeshAgent::DropReachedCorners() {
    const Vector3 position = GetTransform().GetPosition();
    for (std::size_t i = corners_.size(); i-- > 0;) {
        const bool last = i + 1 == corners_.size();
        const float reach = last ? std::max(stoppingDistance, kCornerReachedDistance) : kCornerReachedDistance;
        if (FlatDistance(position, corners_[i]) <= reach) {
            corners_.erase(corners_.begin(), corners_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return;
        }
    }
}

void NavMeshAgent::Describe(TypeTable<NavMeshAgent>& table) {
    table.Field("speed", &NavMeshAgent::speed);
    table.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    table.Field("areaMask", &NavMeshAgent::areaMask);
    table.Operation("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace engine
