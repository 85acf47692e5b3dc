#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// The water animals' chase camera (dolphin, crocodile, shark): in the late step it closes a fixed share of the
// way to `distance` behind and `height` above its target each frame, and turns towards the target's heading with
// `rotationOffset` (degrees) on top. Lives on the creature camera the hub shows while an animal is in use; the hub
// sets the target and the view of each animal.
class DolphineCameraFollow final : public engine::Behaviour {  // spelling fixed by design
public:
    engine::Ref<engine::Transform> target;
    float distance = 5.0f;           // meters behind the target
    float height = 2.0f;             // meters above the target
    float followSpeed = 0.1f;        // share of the remaining way covered per frame, not per second
    float rotationSpeed = 5.0f;      // per second
    engine::Vector3 rotationOffset;  // degrees, applied after the target's heading

    static void Describe(engine::TypeTable<DolphineCameraFollow>& table);

protected:
    void LateUpdate() override;
};
