/*
 * Registers the hinge's limit switch and its two angles by name, with ConstraintJoint declared as
 * the base.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/TypeTable.h"

namespace engine {

void HingeJoint::Describe(TypeTable<HingeJoint>& table) {
    table.Base<ConstraintJoint>();
    table.Field("useLimits", &HingeJoint::useLimits);
    table.Field("minAngle", &HingeJoint::minAngle);
    table.Field("maxAngle", &HingeJoint::maxAngle);
}

}  // namespace engine
