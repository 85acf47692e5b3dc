#include "gameplay/HelicopterModeController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace engine;

void HelicopterModeController::EnterHelicopterMode() {
    isHelicopterModeActive = true;
    currentVehiclesDestroyed = 0;
    if (GameObject* group = uiGroup.Resolve()) {
        group->SetActive(true);
    }
}

void HelicopterModeController::ExitHelicopterMode() {
    isHelicopterModeActive = false;
    if (GameObject* group = uiGroup.Resolve()) {
        group->SetActive(false);
    }
    if (GameObject* popup = popupMessage.Resolve()) {
        popup->SetActive(false);
    }
}

void HelicopterModeController::DestroyParticle(Ref<GameObject> vehicle) {
    GameObject* vehicleObject = vehicle.Resolve();
    if (vehicleObject == nullptr || destructionEffect.empty()) {
        Debug::LogWarning("Vehicle reference is null or no particle effects are assigned!");
        return;
    }
    const int drawn = Random::Range(0, static_cast<int>(destructionEffect.size()));
    GameObject* effect = destructionEffect[static_cast<std::size_t>(drawn)].Resolve();
    if (effect == nullptr) {
        Debug::LogWarning("HelicopterModeController.DestroyParticle: effect {} is unset or destroyed", drawn);
        return;
    }

    const Vector3 position = vehicleObject->GetTransform().GetPosition() + Vector3::up * kEffectHeight;
    GameObject& copy = Instantiate(*effect, position, Quaternion::identity);
    Object::Destroy(Ref<Object>(&copy), kEffectLifetime);
}

void HelicopterModeController::OnVehicleDestroyed(Ref<GameObject> vehicle) {
    if (!destructionEffect.empty()) {
        DestroyParticle(vehicle);
    }
    ++currentVehiclesDestroyed;
}

void HelicopterModeController::Describe(TypeTable<HelicopterModeController>& table) {
    table.Field("isHelicopterModeActive", &HelicopterModeController::isHelicopterModeActive);
    table.Field("currentVehiclesDestroyed", &HelicopterModeController::currentVehiclesDestroyed);
    table.Field("uiGroup", &HelicopterModeController::uiGroup);
    table.Field("popupMessage", &HelicopterModeController::popupMessage);
    table.Field("destructionEffect", &HelicopterModeController::destructionEffect);
    table.Operation("EnterHelicopterMode", &HelicopterModeController::EnterHelicopterMode);
    table.Operation("ExitHelicopterMode", &HelicopterModeController::ExitHelicopterMode);
    table.Operation("DestroyParticle", &HelicopterModeController::DestroyParticle);
    table.Operation("OnVehicleDestroyed", &HelicopterModeController::OnVehicleDestroyed);
}
