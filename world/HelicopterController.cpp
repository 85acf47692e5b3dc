#include "world/HelicopterController.h"

#include "engine/core/Mathf.h"
#include "hero/TouchJoystick.h"
#include "world/SceneJoystick.h"

using namespace engine;

void HelicopterController::Start() {
    if (joystick.Resolve() == nullptr) {
        joystick = TakeSceneJoystick();
    }
}

void HelicopterController::SetEngineForce(float value) {
    engineForce_ = Mathf::Clamp(value, 0.0f, kMaxEngineForce);
}

void HelicopterController::Describe(TypeTable<HelicopterController>& table) {
    table.Field("joystick", &HelicopterController::joystick);
    table.Property("EngineForce", &HelicopterController::GetEngineForce, &HelicopterController::SetEngineForce);
}
