#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/ThirdPersonCameraState.h"

#include <vector>

class vThirdPersonCamera;

// More named states for the scene's third-person camera, brought by a feature of its own (the swim poses, the
// wall-run sides) so that features never share one state list. Lives on any object; at its creation step it adds
// each state whose name the camera does not know yet. A state already there keeps its values.
class ThirdPersonCameraStateSet final : public engine::Behaviour {
public:
    engine::Ref<vThirdPersonCamera> targetCamera;  // the scene's camera when unset
    std::vector<ThirdPersonCameraState> cameraStates;

    // Adds the states now; true when a camera took them.
    bool AddStates();

    static void Describe(engine::TypeTable<ThirdPersonCameraStateSet>& table);

protected:
    void Awake() override;
};
