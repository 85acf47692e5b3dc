#pragma once

#include "engine/physics/ConstraintJoint.h"

namespace engine {

// Swings inside a cone around its twist axis and twists about it a little: shoulders, hips, the neck. The
// swing limits are half-angles in degrees about `swingAxis` and about the axis at right angles to both.
class CharacterJoint final : public ConstraintJoint {
public:
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
    float twistLimit = 20.0f;  // degrees either way

    [[nodiscard]] Kind GetKind() const override { return Kind::ConeTwist; }

    static void Describe(TypeTable<CharacterJoint>& table);
};

}  // namespace engine
