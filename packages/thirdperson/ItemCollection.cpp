/*
 * Hands a pick-up's item references to the acting character's item manager one by one, then lets
 * the base trigger action run.
 */
#include "packages/thirdperson/ItemCollection.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/vItemManager.h"

using namespace engine;

void ItemCollection::DoAction(GameObject& character) {
    if (collected_) {
        return;
    }
    vItemManager* manager = character.GetComponent<vItemManager>();
    if (manager == nullptr) {
        Debug::LogWarning("ItemCollection.DoAction: '{}' has no vItemManager to take the items of '{}'",
                          character.GetName(), GetGameObject().GetName());
        return;
    }
    // Set before the items go out, so a repeated action finds the pick-up taken. A character
    // without a manager returned above and leaves it collectable.
    collected_ = true;
    for (const ItemReference& reference : items) {
        manager->AddItem(reference);
    }
    TriggerGenericAction::DoAction(character);
}

void ItemCollection::Describe(TypeTable<ItemCollection>& table) {
    table.Base<TriggerGenericAction>();
    table.Field("items", &ItemCollection::items);
}
