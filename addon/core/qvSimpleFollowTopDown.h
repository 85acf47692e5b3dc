#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/InputBinding.h"

namespace engine {
class Transform;
}

// A top-down camera rig: stays straight above its target at a height the scroll wheel zooms within a range. Lives
// on the camera rig's object; follows in the late step, after the target has moved.
class qvSimpleFollowTopDown : public qvBehaviour {
public:
    InputBinding cameraZoomInput{"Mouse ScrollWheel", "", ""};
    float zoomSpeed = 100.0f;                   // meters per unit of the zoom axis
    qvFloatMinMax height{10.0f, 300.0f, 0.0f};  // meters above the target: the range and the height in use
    engine::Ref<engine::Transform> target;

    // Applies this frame's zoom to the height, kept inside its range, while the zoom input is in use.
    virtual void CameraZoomInput();

    static void Describe(engine::TypeTable<qvSimpleFollowTopDown>& table);

protected:
    void LateUpdate() override;
};
