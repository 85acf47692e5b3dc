#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// The helicopter's camera rig: trails its Target's position and heading (never its pitch or roll) in the fixed
// step; the camera itself hangs under the rig at its offset. Lives on the helicopter camera object the hub shows
// while the helicopter is in use.
class FollowTargetCamera final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float PositionFolowForce = 5.0f;  // spelling fixed by design; per second
    float RotationFolowForce = 5.0f;  // spelling fixed by design; per second

    static void Describe(engine::TypeTable<FollowTargetCamera>& table);

protected:
    void FixedUpdate() override;
};
