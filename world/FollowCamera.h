#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// A chase camera for a ridden creature or machine (helicopter, dolphin, crocodile, shark): stays `distance`
// behind and `height` above `target`, turned by `rotationOffset` (degrees) on top of the target's heading. Lives
// on the ride's camera object, which the hub shows only while the ride is in use. Follows in the late step.
class FollowCamera final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 8.0f;            // meters behind the target
    float height = 4.0f;              // meters above the target
    engine::Vector3 rotationOffset;   // degrees: x tilts the view down, y turns it
    float followSpeed = 6.0f;         // per second: how fast the camera closes on its place; 0 snaps

    static void Describe(engine::TypeTable<FollowCamera>& table);

protected:
    void LateUpdate() override;
};
