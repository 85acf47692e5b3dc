#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}

// A camera that turns towards its Target in the late step, smoothly or at once. Lives on a camera object (the
// helicopter camera under its rig).
class LookAtTargetController final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    bool smooth = true;
    float damping = 6.0f;  // per second

    static void Describe(engine::TypeTable<LookAtTargetController>& table);

protected:
    void LateUpdate() override;
};
