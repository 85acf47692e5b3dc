#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIEvent.h"

// A pick-up that adds uses to a counted ability on the hero (`Count` of at most `MaxCount`, both fields of
// `Ability`). The hero ("Player", carrying the ability) walking into its trigger is remembered; Collect, called
// through the pick-up's own collect operation, then adds the amount while it stays within the ability's maximum
// and removes the pick-up, or reports the maximum reached and stays.
template <typename Ability, int Ability::*Count, int Ability::*MaxCount>
class AbilityPickup : public qvBehaviour {
public:
    int amount = 1;
    engine::UIEvent<> onCollected;
    engine::UIEvent<> onReachedMaxAmount;

    static constexpr const char* kCollectorTag = "Player";

protected:
    AbilityPickup() = default;

    void OnTriggerEnter(engine::Collider& other) override;

    // Adds `amount` to the remembered hero's ability; nothing while no hero carrying it has entered.
    void Collect();

    engine::Ref<Ability> collector_;  // the last hero that entered
};

// The hero is the one tagged "Player"; an ability's own target tag would never match it.
template <typename Ability, int Ability::*Count, int Ability::*MaxCount>
void AbilityPickup<Ability, Count, MaxCount>::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.GetGameObject();
    if (!entering.CompareTag(kCollectorTag)) {
        return;
    }
    if (Ability* ability = entering.GetComponent<Ability>()) {
        collector_ = ability;
    }
}

template <typename Ability, int Ability::*Count, int Ability::*MaxCount>
void AbilityPickup<Ability, Count, MaxCount>::Collect() {
    Ability* ability = collector_.Resolve();
    if (ability == nullptr) {
        return;
    }
    if (ability->*Count + amount > ability->*MaxCount) {
        onReachedMaxAmount.Invoke();
        return;
    }
    ability->SetAmount(amount);
    onCollected.Invoke();
    Destroy(&GetGameObject());
}
