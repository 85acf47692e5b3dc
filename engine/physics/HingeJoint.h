#pragma once

#include "engine/physics/ConstraintJoint.h"

namespace engine {

// Turns about one axis only, optionally between two angles (degrees from the rest pose, right-handed about
// `axis`): knees, elbows, doors.
class HingeJoint final : public ConstraintJoint {
public:
    bool useLimits = false;
    float minAngle = -90.0f;
    float maxAngle = 90.0f;

    [[nodiscard]] Kind GetKind() const override { return Kind::Hinge; }

    static void Describe(TypeTable<HingeJoint>& table);
};

}  // namespace engine
