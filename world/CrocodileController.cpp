#include "world/CrocodileController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"

using namespace engine;

void CrocodileController::Update() {
    const float turn = CrossPlatformInputManager::GetAxis("Horizontal");
    const float swim = CrossPlatformInputManager::GetAxis("Vertical");
    if (turn == 0.0f && swim == 0.0f) {
        return;
    }
    Transform& transform = GetTransform();
    const float seconds = Time::deltaTime();
    transform.Rotate(Vector3::up, turn * turnSpeed * seconds, Space::World);
    transform.SetPosition(transform.GetPosition() + transform.GetForward() * (swim * swimSpeed * seconds));
}

void CrocodileController::Describe(TypeTable<CrocodileController>& table) {
    table.Field("swimSpeed", &CrocodileController::swimSpeed);
    table.Field("turnSpeed", &CrocodileController::turnSpeed);
}
