/*
 * Opens and closes the inventory screen and finds the equip area for an item. The button,
 * OpenInventory and CloseInventory all go through SetOpen, which keeps isOpen, the camera and the
 * event in step. Areas are gathered in Awake, so they can be searched by the time other components
 * start.
 */
#include "packages/thirdperson/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/thirdperson/EquipArea.h"

using namespace engine;

void Inventory::Awake() {
    if (!equipAreas.empty()) {
        return;
    }
    for (EquipArea* area : GetGameObject().GetComponentsInChildren<EquipArea>(true)) {
        equipAreas.emplace_back(area);
    }
}

void Inventory::Start() {
    if (!inventoryCamera) {
        // The search begins at the parent, so the camera may sit beside this object as well as
        // below it.
        if (const Transform* parent = GetTransform().GetParent()) {
            inventoryCamera = parent->GetGameObject().GetComponentInChildren<Camera>(true);
        }
    }
    if (Camera* camera = inventoryCamera.Resolve()) {
        // Matches the camera to isOpen without raising the event.
        camera->SetEnabled(isOpen);
    }
}

void Inventory::Update() {
    // The lock stops only the button; OpenInventory and CloseInventory still work.
    if (lockInventoryInput || !openInventory.GetButtonDown()) {
        return;
    }
    SetOpen(!isOpen);
}

void Inventory::OpenInventory() {
    SetOpen(true);
}

void Inventory::CloseInventory() {
    SetOpen(false);
}

void Inventory::SetOpen(bool open) {
    // Opening an open inventory raises no second event.
    if (isOpen == open) {
        return;
    }
    isOpen = open;
    if (Camera* camera = inventoryCamera.Resolve()) {
        camera->SetEnabled(open);
    }
    // Raised last, so listeners see the new state.
    onOpenCloseInventory.Invoke(open);
}

EquipArea* Inventory::FindEquipArea(std::string_view equipPointName, ItemType type) const {
    for (const Ref<EquipArea>& entry : equipAreas) {
        EquipArea* area = entry.Resolve();
        // The first match in list order wins when several areas fit.
        if (area != nullptr && area->equipPointName == equipPointName && area->Accepts(type)) {
            return area;
        }
    }
    return nullptr;
}

void Inventory::Describe(TypeTable<Inventory>& table) {
    table.Field("equipAreas", &Inventory::equipAreas);
    table.Field("openInventory", &Inventory::openInventory);
    table.Field("lockInventoryInput", &Inventory::lockInventoryInput);
    table.Field("inventoryCamera", &Inventory::inventoryCamera);
    table.Operation("OpenInventory", &Inventory::OpenInventory);
    table.Operation("CloseInventory", &Inventory::CloseInventory);
}
