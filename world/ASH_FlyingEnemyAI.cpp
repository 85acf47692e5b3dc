/*
 * Chases the player on a rigid body by setting its velocity directly. Each frame Update measures
 * the distance, Movement turns it into flight or braking, and SetDirection then turns the enemy
 * for the next frame. ActivateFlight starts the chase and its timed acceleration; Start calls it
 * once the body is fetched.
 */
#include "world/ASH_FlyingEnemyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void ASH_FlyingEnemyAI::Start() {
    rb = Ref<Rigidbody>(GetGameObject().GetComponent<Rigidbody>());
    ActivateFlight();
}

// Calling this again restarts the acceleration window but leaves MoveSpeed as it is, so gains add
// up: 8 grows to about 11 in the first 3 s window and to about 14 in a second.
void ASH_FlyingEnemyAI::ActivateFlight() {
    isActive = true;
    isTargetTracking = true;
    accelerateActiveTime = Time::time();
}

float ASH_FlyingEnemyAI::Since(float since) const {
    return Time::time() - since;
}

// Without a player an active enemy is left to the physics: velocity and facing stay as they are.
void ASH_FlyingEnemyAI::Update() {
    if (isActive) {
        const Transform* player = Player.Resolve();
        if (player == nullptr) {
            return;
        }
        // Must come before Movement, which picks between flying and braking by this value. An
        // inactive enemy keeps the last distance.
        distanceToPlayer = Vector3::Distance(GetTransform().GetPosition(), player->GetPosition());
    }
    Movement();
    SetDirection();
}

// The velocity follows the facing the previous frame's SetDirection gave.
void ASH_FlyingEnemyAI::Movement() {
    const float elapsed = Since(accelerateActiveTime);
    // Updated ahead of the active check, so the flag also runs out on an inactive enemy.
    isAccelerating = elapsed <= accelerateTime;
    if (!isActive) {
        return;
    }
    if (elapsed <= accelerateTime) {
        MoveSpeed += Acceleration * Time::deltaTime();
    }
    Rigidbody* body = rb.Resolve();
    if (distanceToPlayer > StoppingDistance) {
        reachedTarget = false;
        if (body != nullptr) {
            body->SetVelocity(GetTransform().GetForward() * MoveSpeed);
        }
        return;
    }
    reachedTarget = true;
    if (body != nullptr) {
        // Scales the existing velocity, so the enemy glides on in its old direction while
        // SetDirection keeps turning it: 11 m/s becomes 9.9, then 8.91 on the next frame.
        body->SetVelocity(body->GetVelocity() * velocityDropRate);
    }
}

void ASH_FlyingEnemyAI::SetDirection() {
    const Transform* player = Player.Resolve();
    if (player == nullptr || !isTargetTracking) {
        return;
    }
    // Turns all the way in one frame, with no smoothing.
    GetTransform().LookAt(player->GetPosition(), Vector3::up);
}

// Start sets rb, isActive, isTargetTracking and accelerateActiveTime itself, so values given to
// them earlier do not last.
void ASH_FlyingEnemyAI::Describe(TypeTable<ASH_FlyingEnemyAI>& table) {
    table.Field("MoveSpeed", &ASH_FlyingEnemyAI::MoveSpeed);
    table.Field("accelerateTime", &ASH_FlyingEnemyAI::accelerateTime);
    table.Field("Acceleration", &ASH_FlyingEnemyAI::Acceleration);
    table.Field("turnSpeed", &ASH_FlyingEnemyAI::turnSpeed);
    table.Field("Player", &ASH_FlyingEnemyAI::Player);
    table.Field("ActiveRange", &ASH_FlyingEnemyAI::ActiveRange);
    table.Field("StoppingDistance", &ASH_FlyingEnemyAI::StoppingDistance);
    table.Field("velocityDropRate", &ASH_FlyingEnemyAI::velocityDropRate);
    table.Field("isActive", &ASH_FlyingEnemyAI::isActive);
    table.Field("isAccelerating", &ASH_FlyingEnemyAI::isAccelerating);
    table.Field("rb", &ASH_FlyingEnemyAI::rb);
    table.Field("accelerateActiveTime", &ASH_FlyingEnemyAI::accelerateActiveTime);
    table.Field("guideRotation", &ASH_FlyingEnemyAI::guideRotation);
    table.Field("isTargetTracking", &ASH_FlyingEnemyAI::isTargetTracking);
    table.Field("reachedTarget", &ASH_FlyingEnemyAI::reachedTarget);
    table.Field("distanceToPlayer", &ASH_FlyingEnemyAI::distanceToPlayer);
    table.Operation("ActivateFlight", &ASH_FlyingEnemyAI::ActivateFlight);
}
