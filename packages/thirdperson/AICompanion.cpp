/*
 * Steers an AIController after a leader by choosing between stopping, walking and running from the
 * distance on the ground. Start fills in a missing leader, and FollowStep sets the controller's
 * destination afresh on each call.
 */
#include "packages/thirdperson/AICompanion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/AIController.h"

using namespace engine;

void AICompanion::Start() {
    if (!leader) {
        if (GameObject* player = GameObject::FindWithTag("Player")) {
            leader = Ref<Transform>(&player->GetTransform());
        }
    }
}

bool AICompanion::FollowStep(AIController& controller) {
    const Transform* followed = leader.Resolve();
    if (followed == nullptr) {
        return false;
    }
    Vector3 offset = followed->GetPosition() - controller.GetTransform().GetPosition();
    offset.y = 0.0f;
    const float distance = offset.magnitude();
    // With the default distances and a level gap, 3 m stops, 5 m walks at patrolSpeed and 10 m
    // runs at chaseSpeed; exactly 8 m still walks.
    if (distance <= followDistance) {
        controller.Stop();
        return true;
    }
    controller.MoveTo(followed->GetPosition(), distance > runDistance ? controller.chaseSpeed : controller.patrolSpeed);
    return true;
}

void AICompanion::Describe(TypeTable<AICompanion>& table) {
    table.Field("leader", &AICompanion::leader);
    table.Field("followDistance", &AICompanion::followDistance);
    table.Field("runDistance", &AICompanion::runDistance);
}
