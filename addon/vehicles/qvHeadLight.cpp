/*
 * Ties the head light to the motorcycle's ride events. Start subscribes to the start, finish and
 * death events; the first two call SetLight unless the light is manual, and death removes the
 * listeners and destroys the light's object. SetLight sets the light's intensity and the lens
 * flare's brightness together.
 */
#include "addon/vehicles/qvHeadLight.h"

#include "addon/vehicles/MotorcycleEffectLink.h"
#include "engine/render/LensFlare.h"

using namespace engine;

namespace {

// Null when either link, to the input or from it to the motorcycle, does not resolve, so callers
// need one check.
qvMotorcycle* MotorcycleFor(const Ref<qvMotorcycleInput>& inputRef) {
    qvMotorcycleInput* input = inputRef.Resolve();
    return input != nullptr ? input->vc.Resolve() : nullptr;
}

}  // namespace

void qvHeadLight::Start() {
    qvMotorcycle* motorcycle = MotorcycleFor(vcInput);
    if (motorcycle == nullptr) {
        return;
    }
    // Clears earlier subscriptions first, so that a repeated Start cannot leave a handler
    // subscribed twice.
    RemoveListeners();
    motorcycle->OnStartAction.Subscribe(*this, &qvHeadLight::OnStartRiding);
    motorcycle->OnFinishAction.Subscribe(*this, &qvHeadLight::OnEndRiding);
    motorcycle->onDead.Subscribe(*this, &qvHeadLight::OnDead);
}

void qvHeadLight::OnDestroy() {
    RemoveListeners();
}

void qvHeadLight::RemoveListeners() {
    if (qvMotorcycle* motorcycle = MotorcycleFor(vcInput)) {
        motorcycle->OnStartAction.Unsubscribe(*this, &qvHeadLight::OnStartRiding);
        motorcycle->OnFinishAction.Unsubscribe(*this, &qvHeadLight::OnEndRiding);
        motorcycle->onDead.Unsubscribe(*this, &qvHeadLight::OnDead);
    }
}

void qvHeadLight::SetLight(bool active) {
    const qvMotorcycle* motorcycle = MotorcycleFor(vcInput);
    // A dead motorcycle stays dark even when asked to light; a light with no motorcycle simply
    // obeys `active`.
    const bool lit = active && (motorcycle == nullptr || !motorcycle->IsDead());
    SetLightIntensity(lit ? lightIntensity : 0.0f);
    if (LensFlare* flare = vcLensFlare.Resolve()) {
        flare->brightness = lit ? flareBrightness : 0.0f;
    }
}

void qvHeadLight::OnStartRiding(Ref<GameObject> /*rider*/) {
    if (!isManual) {
        SetLight(true);
    }
}

void qvHeadLight::OnEndRiding(Ref<GameObject> /*rider*/) {
    if (!isManual) {
        SetLight(false);
    }
}

void qvHeadLight::OnDead(Ref<GameObject> /*dying*/) {
    RemoveListeners();
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvHeadLight::Describe(TypeTable<qvHeadLight>& table) {
    table.Base<qvVehicleLight>();
    table.Field("isManual", &qvHeadLight::isManual);
    table.Operation("SetLight", &qvHeadLight::SetLight);
}
