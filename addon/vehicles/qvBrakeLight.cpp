/*
 * Drives a vehicle light from the motorcycle's brake inputs on every update, and destroys the
 * light object on death.
 */
#include "addon/vehicles/qvBrakeLight.h"

#include "addon/vehicles/MotorcycleEffectLink.h"

using namespace engine;

namespace {

// The comparison is strict: a brake input of 0.2 leaves the light off, 0.21 turns it on. The hand
// brake skips this threshold.
constexpr float kBrakeLightInput = 0.2f;

}  // namespace

void qvBrakeLight::Start() {
    qvMotorcycleInput* input = motorcycle_effect_link::Attach(*this, &qvBrakeLight::OnUpdate);
    if (input == nullptr) {
        return;
    }
    motorcycle_effect_link::AttachDeath(*this, *input, &qvBrakeLight::OnDead);
}

void qvBrakeLight::OnUpdate(float deltaTime) {
    const qvMotorcycle* motorcycle = motorcycle_effect_link::MotorcycleOf(vcInput);
    if (motorcycle == nullptr) {
        return;
    }
    const bool braking = motorcycle->brakeInput > kBrakeLightInput || motorcycle->handBrakeInput;
    SetIsActionEnabled(braking);
    // The configured lightIntensity is only read, so the next braking returns to full strength.
    SetLightIntensity(braking ? lightIntensity : 0.0f);
    UpdateLensFlare(deltaTime);
}

void qvBrakeLight::OnDead(Ref<GameObject> /*dying*/) {
    motorcycle_effect_link::Detach(*this, vcInput, &qvBrakeLight::OnUpdate, &qvBrakeLight::OnDead);
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvBrakeLight::Describe(TypeTable<qvBrakeLight>& table) {
    table.Base<qvVehicleLight>();
}
