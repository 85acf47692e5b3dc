#include "world/BuffaloController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/TouchJoystick.h"

using namespace engine;

void BuffaloController::Awake() {
    Instance = Ref<BuffaloController>(this);
}

void BuffaloController::DisableFootCollider() {
    // Open question until the body's attacks land: the attack boxes are made at its start step.
}

void BuffaloController::Describe(TypeTable<BuffaloController>& table) {
    table.Field("BuffaloBool", &BuffaloController::BuffaloBool);
    table.Field("GorillaBool", &BuffaloController::GorillaBool);
    table.Field("randomIndex", &BuffaloController::randomIndex);
    table.Field("SelectedPlayer", &BuffaloController::SelectedPlayer);
    table.Field("RightHand", &BuffaloController::RightHand);
    table.Field("RightFoot", &BuffaloController::RightFoot);
    table.Field("attackParticleSystem", &BuffaloController::attackParticleSystem);
    table.Field("joystick", &BuffaloController::joystick);
    table.Operation("DisableFootCollider", &BuffaloController::DisableFootCollider);
}
