/*
 * Hands its list of camera states to a third-person camera as the object awakes, and again
 * whenever AddStates is called as an operation. States are copied into the camera's own list, so
 * later edits to this list do not reach states already added.
 */
#include "packages/thirdperson/ThirdPersonCameraStateSet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "packages/thirdperson/vThirdPersonCamera.h"

using namespace engine;

void ThirdPersonCameraStateSet::Awake() {
    if (!AddStates()) {
        Debug::LogWarning("ThirdPersonCameraStateSet.Awake: '{}' found no third-person camera for its {} states",
                          GetGameObject().GetName(), cameraStates.size());
    }
}

bool ThirdPersonCameraStateSet::AddStates() {
    vThirdPersonCamera* camera = targetCamera.Resolve();
    if (camera == nullptr) {
        camera = FindObjectOfType<vThirdPersonCamera>(true);
    }
    if (camera == nullptr) {
        return false;
    }
    for (const ThirdPersonCameraState& state : cameraStates) {
        // Names decide, not values: a state under a known name is dropped even when its numbers
        // differ.
        if (camera->FindState(state.Name) == nullptr) {
            camera->CameraStateList.push_back(state);
        }
    }
    // True means a camera was found, even if it knew every name and nothing was added.
    return true;
}

void ThirdPersonCameraStateSet::Describe(TypeTable<ThirdPersonCameraStateSet>& table) {
    table.Field("targetCamera", &ThirdPersonCameraStateSet::targetCamera);
    table.Field("cameraStates", &ThirdPersonCameraStateSet::cameraStates);
    table.Operation("AddStates", &ThirdPersonCameraStateSet::AddStates);
}
