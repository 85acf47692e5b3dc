/*
 * Gives oxygen to a tagged swimmer who touches the trigger, then destroys the whole pick-up
 * object.
 */
#include "addon/abilities/qvOxygenItem.h"

#include "addon/abilities/qvSwimming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

using namespace engine;

void qvOxygenItem::OnTriggerEnter(Collider& other) {
    GameObject& object = other.GetGameObject();
    if (!object.CompareTag(tagFilter)) {
        return;
    }
    qvSwimming* swimming = object.GetComponent<qvSwimming>();
    // Any shortfall is enough: at 99 of 100 the item is spent, at 100 it stays.
    if (swimming == nullptr || swimming->oxygen.current >= swimming->oxygen.origin) {
        return;
    }
    // By default a random amount between 10 and 50, or 50 with useRandom off.
    float amount = useRandom ? Random::Range(value.min, value.max) : value.max;
    swimming->AddOxygen(amount);
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void qvOxygenItem::Describe(TypeTable<qvOxygenItem>& table) {
    table.Base<qvBehaviour>();
    table.Field("useRandom", &qvOxygenItem::useRandom);
    table.Field("value", &qvOxygenItem::value);
    table.Field("tagFilter", &qvOxygenItem::tagFilter);
}
