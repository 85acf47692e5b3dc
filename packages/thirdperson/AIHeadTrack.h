#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Transform;
}
class AIController;

// Turns an AI character's head toward its current target, within a turn limit, easing in and out. Lives on the
// character's root beside its controller; runs after the animator has posed the bones.
class AIHeadTrack : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> head;  // the animator's humanoid head when unset
    float maxAngle = 70.0f;               // degrees from the body's forward the head may turn
    float smooth = 8.0f;                  // per second: how fast the look weight follows
    float lookHeight = 1.5f;              // meters above the target's feet the head looks at
    float currentWeight = 0.0f;

    static void Describe(engine::TypeTable<AIHeadTrack>& table);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    [[nodiscard]] bool FindLookRotation(const AIController& controller, engine::Quaternion& look) const;

    engine::Ref<AIController> controller_;
    engine::Quaternion headRest_;
};
