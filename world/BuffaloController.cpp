#include "world/BuffaloController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "hero/TouchJoystick.h"
#include "world/SceneJoystick.h"

using namespace engine;

namespace {

constexpr int kFootAttack = 3;
constexpr int kLastHandAttack = 4;

}  // namespace

void BuffaloController::Awake() {
    Instance = Ref<BuffaloController>(this);
}

void BuffaloController::Start() {
    joystick = TakeSceneJoystick();
}

// Attacks past the hand-and-foot table have no volume of their own, so there is nothing to switch off.
void BuffaloController::DisableFootCollider() {
    if (randomIndex < 0 || randomIndex > kLastHandAttack) {
        return;
    }
    const Ref<GameObject> volume = randomIndex == kFootAttack ? RightFootCollider : RightHandCollider;
    GameObject* object = volume.Resolve();
    if (object == nullptr) {
        return;
    }
    if (BoxCollider* box = object->GetComponent<BoxCollider>()) {
        box->SetEnabled(false);
    }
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
