/*
 * Shows the ammunition of the car's gun while the car is in action. A routine begun in Start finds
 * the car among the parents and creates one line from the prefab, naming the weapon once; Update
 * then shows or hides the panel and refreshes the amount.
 */
#include "addon/vehicles/qvDCCAmmo2DHUD.h"

#include "addon/vehicles/qvCarAssistantDCC.h"
#include "addon/vehicles/qvVWGunLauncher.h"
#include "addon/vehicles/qvVehicleAmmoItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

using namespace engine;

void qvVehicleAmmoItem::Describe(TypeTable<qvVehicleAmmoItem>& table) {
    table.Base<qvBehaviour>();
    table.Field("nameText", &qvVehicleAmmoItem::nameText);
    table.Field("amountText", &qvVehicleAmmoItem::amountText);
}

void qvDCCAmmo2DHUD::Start() {
    StartRoutine(FindCarRoutine());
}

Routine qvDCCAmmo2DHUD::FindCarRoutine() {
    // The lookup waits until the frame ends, so it sees the hierarchy as it stands after that
    // frame's work.
    co_await WaitEndOfFrame();
    vehicleAssistant = Ref<qvCarAssistantDCC>(GetComponentInParent<qvCarAssistantDCC>());
    // Without a car or a panel there is nothing to show, so the component switches itself off for
    // good.
    if (!vehicleAssistant || !ammoPanel) {
        SetEnabled(false);
        co_return;
    }
    if (const qvVWGunLauncher* gun = vehicleAssistant->gunLauncher.Resolve()) {
        qvVehicleAmmoItem* line = InstantiateItem();
        // May be empty when the prefab is missing or has no qvVehicleAmmoItem; Update checks for
        // that.
        cannon = Ref<qvVehicleAmmoItem>(line);
        if (line != nullptr) {
            if (Text* name = line->nameText.Resolve()) {
                name->SetText(gun->weaponName);
            }
        }
    }
}

qvVehicleAmmoItem* qvDCCAmmo2DHUD::InstantiateItem() {
    const GameObject* original = weaponItemPrefab.Resolve();
    Transform* panel = ammoPanel.Resolve();
    if (original == nullptr || panel == nullptr) {
        return nullptr;
    }
    GameObject& line = Instantiate(*original, panel);
    // Resets the scale after parenting, so the line has a local scale of one whatever the prefab
    // held.
    line.GetTransform().SetLocalScale(Vector3::one);
    return line.GetComponent<qvVehicleAmmoItem>();
}

std::string qvDCCAmmo2DHUD::AmmoText(int remainAmmo) {
    // The infinite marker is a special value and not a count, so it shows as a dash; 12 shows as
    // "12".
    return remainAmmo == qvVWLauncher::INFINITE_AMMO ? std::string("-") : std::to_string(remainAmmo);
}

void qvDCCAmmo2DHUD::Update() {
    const qvCarAssistantDCC* car = vehicleAssistant.Resolve();
    Transform* panel = ammoPanel.Resolve();
    if (car == nullptr || panel == nullptr) {
        return;
    }
    GameObject& panelObject = panel->GetGameObject();
    if (!car->IsAvailable() || !car->isOnAction) {
        // The state is compared first, so SetActive runs on a change and not on every update.
        if (panelObject.IsActiveSelf()) {
            panelObject.SetActive(false);
        }
        return;
    }
    if (!panelObject.IsActiveSelf()) {
        panelObject.SetActive(true);
    }
    const qvVehicleAmmoItem* line = cannon.Resolve();
    const qvVWGunLauncher* gun = car->gunLauncher.Resolve();
    if (line != nullptr && gun != nullptr) {
        if (Text* amount = line->amountText.Resolve()) {
            amount->SetText(AmmoText(gun->remainAmmo));
        }
    }
}

void qvDCCAmmo2DHUD::Describe(TypeTable<qvDCCAmmo2DHUD>& table) {
    table.Base<qvBehaviour>();
    table.Field("ammoPanel", &qvDCCAmmo2DHUD::ammoPanel);
    table.Field("weaponItemPrefab", &qvDCCAmmo2DHUD::weaponItemPrefab);
    table.Field("vehicleAssistant", &qvDCCAmmo2DHUD::vehicleAssistant);
}
