/*
 * Publishes the newest settings object as the shared Instance and guards the layout number.
 */
#include "packages/car/CarSettings.h"

using namespace engine;

void CarSettings::Awake() {
    Instance = Ref<CarSettings>(this);
}

void CarSettings::SetMobileController(int type) {
    // Valid types are 0 to 3; -1 or 4 leaves the current layout in place.
    if (type < 0 || type >= kMobileControllerTypes) {
        return;
    }
    mobileControllerType = type;
}

void CarSettings::Describe(TypeTable<CarSettings>& table) {
    table.Field("mobileController", &CarSettings::mobileController);
    table.Field("mobileControllerType", &CarSettings::mobileControllerType);
    table.Operation("SetMobileController", &CarSettings::SetMobileController);
}
