#pragma once

#include "addon/vehicles/qvMotorcycle.h"
#include "addon/vehicles/qvMotorcycleInput.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "engine/core/GameObject.h"

// How the motorcycle's effects and lights attach to it: the input component on their object or above it, the
// per-frame callback removed and added again (so a repeated start leaves one subscription), and likewise the
// death callback on the motorcycle's death event.
namespace motorcycle_effect_link {

template <typename Effect>
[[nodiscard]] qvMotorcycleInput* Attach(Effect& effect, void (Effect::*onUpdate)(float)) {
    qvMotorcycleInput* input = effect.template GetComponentInParent<qvMotorcycleInput>(true);
    if (input == nullptr) {
        return nullptr;
    }
    input->onUpdate.Unsubscribe(effect, onUpdate);
    input->onUpdate.Subscribe(effect, onUpdate);
    return input;
}

template <typename Effect>
void AttachDeath(Effect& effect, qvMotorcycleInput& input, void (Effect::*onDead)(engine::Ref<engine::GameObject>)) {
    if (qvMotorcycle* motorcycle = input.vc.Resolve()) {
        motorcycle->onDead.Unsubscribe(effect, onDead);
        motorcycle->onDead.Subscribe(effect, onDead);
    }
}

template <typename Effect>
void Detach(Effect& effect, const engine::Ref<qvMotorcycleInput>& inputRef, void (Effect::*onUpdate)(float),
            void (Effect::*onDead)(engine::Ref<engine::GameObject>)) {
    qvMotorcycleInput* input = inputRef.Resolve();
    if (input == nullptr) {
        return;
    }
    input->onUpdate.Unsubscribe(effect, onUpdate);
    if (qvMotorcycle* motorcycle = input->vc.Resolve()) {
        motorcycle->onDead.Unsubscribe(effect, onDead);
    }
}

// The motorcycle an effect reads, or nullptr.
[[nodiscard]] inline const qvMotorcycle* MotorcycleOf(const engine::Ref<qvMotorcycleInput>& inputRef) {
    const qvMotorcycleInput* input = inputRef.Resolve();
    return input != nullptr ? input->vc.Resolve() : nullptr;
}

}  // namespace motorcycle_effect_link
