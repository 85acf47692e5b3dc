/*
 * Empties duplicate slots of an equip area after a pickup. Start hooks the area's pickup callback
 * and subscribes to the inventory found among its parents; OnDestroy ends that subscription, while
 * the callback checks for itself that the control still exists.
 */
#include "addon/core/qvEquipAreaControl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/EquipArea.h"
#include "packages/thirdperson/EquipSlot.h"
#include "packages/thirdperson/Inventory.h"

using namespace engine;

void qvEquipAreaControl::Start() {
    EquipArea* equipArea = area.Resolve();
    if (equipArea == nullptr) {
        Debug::LogWarning("qvEquipAreaControl: '{}' has no equip area", GetGameObject().GetName());
        return;
    }
    // The callback holds a Ref instead of a raw pointer, so a call that comes after the control is
    // gone does nothing.
    Ref<qvEquipAreaControl> self(this);
    equipArea->onPickUpItemCallBack = [self](EquipArea& pickedArea, EquipSlot& slot) {
        if (qvEquipAreaControl* control = self.Resolve()) {
            control->OnPickUpItemCallBack(pickedArea, slot);
        }
    };
    if (Inventory* owner = GetComponentInParent<Inventory>()) {
        // Kept so that OnDestroy unsubscribes from this same inventory.
        inventory_ = Ref<Inventory>(owner);
        owner->onOpenCloseInventory.Subscribe(*this, &qvEquipAreaControl::OnOpen);
    }
}

void qvEquipAreaControl::OnDestroy() {
    if (Inventory* owner = inventory_.Resolve()) {
        owner->onOpenCloseInventory.Unsubscribe(*this, &qvEquipAreaControl::OnOpen);
    }
}

void qvEquipAreaControl::OnOpen(bool /*open*/) {}

void qvEquipAreaControl::OnPickUpItemCallBack(EquipArea& pickedArea, EquipSlot& slot) {
    if (!slot.HasItem()) {
        return;
    }
    for (const Ref<EquipSlot>& entry : pickedArea.equipSlots) {
        EquipSlot* other = entry.Resolve();
        // The slot just filled is skipped, so the newest placement wins: if item 7 was in slot A
        // and now goes into B, A is emptied.
        if (other != nullptr && other != &slot && other->HasItem() && other->itemID == slot.itemID) {
            other->RemoveItem();
        }
    }
}

void qvEquipAreaControl::Describe(TypeTable<qvEquipAreaControl>& table) {
    table.Field("area", &qvEquipAreaControl::area);
}
