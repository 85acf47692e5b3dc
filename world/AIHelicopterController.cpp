/*
 * Wanders a rigid body through the air, with one Move per frame along the heading ChooseDirection
 * last drew. Start must run first, since it fetches the body and draws the first heading. Update
 * moves before it checks the timer, so a fresh heading takes effect on the next frame.
 */
#include "world/AIHelicopterController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void AIHelicopterController::Start() {
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    ChooseDirection();
}

void AIHelicopterController::Update() {
    const float dt = Time::deltaTime();
    Move(dt);
    changeDirectionTimer += dt;
    if (changeDirectionTimer >= changeDirectionInterval) {
        ChooseDirection();
        changeDirectionTimer = 0.0f;
    }
}

void AIHelicopterController::ChooseDirection() {
    // The height part stays zero, so a heading never climbs or dives. Normalizing gives short and
    // long draws the same pace: (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0, 0.8).
    randomDirection = Vector3(Random::Range(-1.0f, 1.0f), 0.0f, Random::Range(-1.0f, 1.0f)).normalized();
}

void AIHelicopterController::Move(float deltaSeconds) {
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }
    Transform& self = GetTransform();
    Vector3 horizontal = randomDirection * moveSpeed * deltaSeconds;
    if (Physics::Raycast(self.GetPosition(), self.GetForward(), avoidanceDistance, obstacleLayers)) {
        const float roll = self.GetEulerAngles().z;
        horizontal += Quaternion::Euler(0.0f, 0.0f, roll) * Vector3::right * moveSpeed * deltaSeconds;
    }
    // Builds on the body's current vertical velocity: with verticalSpeed 2 and 0.02 s frames it
    // gains 0.04 a frame until it holds at 2.
    const float vertical =
        Mathf::Clamp(body->GetVelocity().y + verticalSpeed * deltaSeconds, -verticalSpeed, verticalSpeed);
    const Vector3 velocity(horizontal.x, vertical, horizontal.z);
    body->SetVelocity(velocity);

    // The clamped height goes to both transform and body so that the two agree.
    Vector3 position = self.GetPosition();
    position.y = Mathf::Clamp(position.y, minHeight, maxHeight);
    self.SetPosition(position);
    body->SetPosition(position);
    // LookRotation needs a direction, so a velocity near zero keeps the present rotation.
    if (velocity.sqrMagnitude() > Vector3::kEpsilon) {
        self.SetRotation(
            Quaternion::Slerp(self.GetRotation(), Quaternion::LookRotation(velocity), rotationSpeed * deltaSeconds));
    }
}

void AIHelicopterController::Describe(TypeTable<AIHelicopterController>& table) {
    table.Field("moveSpeed", &AIHelicopterController::moveSpeed);
    table.Field("rotationSpeed", &AIHelicopterController::rotationSpeed);
    table.Field("verticalSpeed", &AIHelicopterController::verticalSpeed);
    table.Field("maxHeight", &AIHelicopterController::maxHeight);
    table.Field("minHeight", &AIHelicopterController::minHeight);
    table.Field("avoidanceDistance", &AIHelicopterController::avoidanceDistance);
    table.Field("obstacleLayers", &AIHelicopterController::obstacleLayers);
    table.Field("obstacleTag", &AIHelicopterController::obstacleTag);
    table.Field("changeDirectionInterval", &AIHelicopterController::changeDirectionInterval);
}
