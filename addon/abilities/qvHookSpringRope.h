#pragma once

#include "addon/abilities/SpringRopeWave.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// The grappling hook's rope: a wavy line from the hand to the hook target, drawn on the line renderer of its own
// object after all motion of the frame, wound back into the hand when released. The hook sets its hand.
class qvHookSpringRope final : public qvBehaviour, public SpringRopeWave {
public:
    engine::Ref<engine::Transform> targetTransform;  // the rope's goal while thrown

    // Throws at `target`; without a throw transform only an error line.
    void Throw(engine::Ref<engine::Transform> target);
    // Lets go: no target, not thrown; `immediate` clears the line at once instead of winding it back.
    void Release(bool immediate);

    static void Describe(engine::TypeTable<qvHookSpringRope>& table);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};
