/*
 * Shows, tints or hides one icon according to a status number. Awake finds the image on the icon
 * object and starts hidden; status 2 schedules DelayedDeactivate, which goes back through
 * SetStatus(0). An unset icon object or a missing image skips just the step that needs it.
 */
#include "addon/vehicles/qvVehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void qvVehicleStatus::Awake() {
    if (const GameObject* icon = vehicleIconObj.Resolve()) {
        vehicleIcon = Ref<Image>(icon->GetComponent<Image>());
    }
    SetStatus(0);
}

void qvVehicleStatus::SetStatus(int status) {
    GameObject* iconObject = vehicleIconObj.Resolve();
    Image* icon = vehicleIcon.Resolve();
    switch (status) {
        case 0:
            if (iconObject != nullptr) {
                iconObject->SetActive(false);
            }
            break;
        case 1:
            if (iconObject != nullptr) {
                iconObject->SetActive(true);
            }
            if (icon != nullptr) {
                icon->color = positiveColor;
            }
            break;
        // Only the colour changes here, and the object's active state is left alone, so the tint
        // is seen on an icon that is already showing.
        case 2:
            if (icon != nullptr) {
                icon->color = negativeColor;
            }
            // The method is given by name, so this string has to follow any rename of
            // DelayedDeactivate.
            Invoke("DelayedDeactivate", disabledDuration);
            break;
        default: break;
    }
}

void qvVehicleStatus::DelayedDeactivate() {
    SetStatus(0);
}

void qvVehicleStatus::Describe(TypeTable<qvVehicleStatus>& table) {
    table.Base<qvBehaviour>();
    table.Field("vehicleIconObj", &qvVehicleStatus::vehicleIconObj);
    table.Field("disabledDuration", &qvVehicleStatus::disabledDuration);
    table.Field("positiveColor", &qvVehicleStatus::positiveColor);
    table.Field("negativeColor", &qvVehicleStatus::negativeColor);
    table.Operation("SetStatus", &qvVehicleStatus::SetStatus);
    table.Operation("DelayedDeactivate", &qvVehicleStatus::DelayedDeactivate);
}
