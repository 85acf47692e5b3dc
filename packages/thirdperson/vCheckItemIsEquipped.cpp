/*
 * Polls the item manager each frame and acts only when the answer changes, switching the listed
 * objects and raising the matching event.
 */
#include "packages/thirdperson/vCheckItemIsEquipped.h"

#include "engine/core/GameObject.h"
#include "packages/thirdperson/vItemManager.h"

#include <algorithm>

using namespace engine;

// Sets the objects to the starting state without raising an event, so an item already held at the
// start does not raise onEquip.
void vCheckItemIsEquipped::Start() {
    isEquipped = CheckEquipped();
    ShowObjects(isEquipped);
}

void vCheckItemIsEquipped::Update() {
    bool equipped = CheckEquipped();
    if (equipped == isEquipped) {
        return;
    }
    // Stored before the events, so a listener that reads isEquipped sees the new state.
    isEquipped = equipped;
    ShowObjects(equipped);
    if (equipped) {
        onEquip.Invoke();
    } else {
        onUnequip.Invoke();
    }
}

bool vCheckItemIsEquipped::CheckEquipped() const {
    const vItemManager* items = itemManager.Resolve();
    // No manager counts as nothing held, so losing it while equipped raises onUnequip on the next
    // update.
    if (items == nullptr) {
        return false;
    }
    if (itemIDs.empty()) {
        return items->HasEquippedItem();
    }
    return std::any_of(itemIDs.begin(), itemIDs.end(), [items](int id) { return items->ItemIsEquipped(id); });
}

void vCheckItemIsEquipped::ShowObjects(bool show) const {
    for (const Ref<GameObject>& entry : showWhileEquipped) {
        if (GameObject* object = entry.Resolve()) {
            object->SetActive(show);
        }
    }
}

void vCheckItemIsEquipped::Describe(TypeTable<vCheckItemIsEquipped>& table) {
    table.Field("itemManager", &vCheckItemIsEquipped::itemManager);
    table.Field("itemIDs", &vCheckItemIsEquipped::itemIDs);
    table.Field("showWhileEquipped", &vCheckItemIsEquipped::showWhileEquipped);
    table.Field("onEquip", &vCheckItemIsEquipped::onEquip);
    table.Field("onUnequip", &vCheckItemIsEquipped::onUnequip);
}
