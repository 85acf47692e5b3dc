/*
 * Walks the object from one random target to the next at constant speed. Start must pick the first
 * target, and Update picks a new one on arrival before stepping, so no frame is spent standing
 * still.
 */
#include "world/CircularMovement.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void CircularMovement::Start() {
    ChooseTarget();
}

void CircularMovement::Update() {
    Transform& self = GetTransform();
    if (Vector3::Distance(self.GetPosition(), targetPosition) <= kArriveDistance) {
        ChooseTarget();
    }
    self.SetPosition(Vector3::MoveTowards(self.GetPosition(), targetPosition, speed * Time::deltaTime()));
}

// Dropping the random y keeps the target at the object's present height. The centre is the current
// position, not the starting one, so the walk can drift away without limit.
void CircularMovement::ChooseTarget() {
    const Vector3 random = Random::insideUnitSphere() * wanderRadius;
    targetPosition = ClampPositionToBounds(GetTransform().GetPosition() + Vector3(random.x, 0.0f, random.z));
}

void CircularMovement::Describe(TypeTable<CircularMovement>& table) {
    table.Field("wanderRadius", &CircularMovement::wanderRadius);
    table.Field("speed", &CircularMovement::speed);
    table.Field("directionChangeInterval", &CircularMovement::directionChangeInterval);
    table.Field("targetPosition", &CircularMovement::targetPosition);
}
