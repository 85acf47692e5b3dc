/*
 * Copies this vehicle's camera settings into the one chase camera held by the UI manager. That
 * camera is shared, so the last vehicle to call SetCameraValues decides the view.
 */
#include "world/DccCamPosition.h"

#include "engine/core/Debug.h"
#include "packages/car/CarChaseCamera.h"
#include "world/UIManager.h"

using namespace engine;

void DccCamPosition::SetCameraValues() {
    // The manager and its camera may each be absent; either case ends in the same warning, before
    // anything is written.
    const UIManager* cars = UIManager::instance.Resolve();
    CarChaseCamera* camera = cars != nullptr ? cars->DCC_Camera.Resolve() : nullptr;
    if (camera == nullptr) {
        Debug::LogWarning("DccCamPosition.SetCameraValues: there is no car camera for '{}'", GetName());
        return;
    }
    // Distance feeds two camera fields: by default both distance and defaultDistance become 6.11,
    // while reverseDistance has its own setting.
    camera->distance = Distance;
    camera->reverseDistance = RevDistance;
    camera->defaultDistance = Distance;
    camera->height = Hight;
    camera->pitchAngle = PitchAngle;
    camera->verticalOffset = CameraOffSet_Y;
}

void DccCamPosition::ResetCameraValues() {}

void DccCamPosition::Describe(TypeTable<DccCamPosition>& table) {
    table.Field("Distance", &DccCamPosition::Distance);
    table.Field("RevDistance", &DccCamPosition::RevDistance);
    table.Field("Hight", &DccCamPosition::Hight);
    table.Field("PitchAngle", &DccCamPosition::PitchAngle);
    table.Field("CameraOffSet_Y", &DccCamPosition::CameraOffSet_Y);
    table.Operation("SetCameraValues", &DccCamPosition::SetCameraValues);
    table.Operation("ResetCameraValues", &DccCamPosition::ResetCameraValues);
}
