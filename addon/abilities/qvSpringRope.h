#pragma once

#include "addon/abilities/SpringRopeWave.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
}

// The grappling rope's rope: a wavy line from the hand to a fixed world point, drawn on the line renderer of its
// own object after all motion of the frame, wound back into the hand when released.
class qvSpringRope final : public qvBehaviour, public SpringRopeWave {
public:
    engine::Vector3 targetPosition;  // the rope's goal while thrown

    // Throws at `target`; without a throw transform only an error line.
    void Throw(engine::Vector3 target);
    // Lets go: the target back to the zero vector, not thrown; `immediate` clears the line at once.
    void Release(bool immediate);

    static void Describe(engine::TypeTable<qvSpringRope>& table);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};
