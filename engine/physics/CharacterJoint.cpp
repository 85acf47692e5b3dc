/*
 * Registers the cone-twist joint's swing axis and three angle limits by name, with ConstraintJoint
 * declared as the base that supplies the shared fields.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/TypeTable.h"

namespace engine {

void CharacterJoint::Describe(TypeTable<CharacterJoint>& table) {
    table.Base<ConstraintJoint>();
    table.Field("swingAxis", &CharacterJoint::swingAxis);
    table.Field("swing1Limit", &CharacterJoint::swing1Limit);
    table.Field("swing2Limit", &CharacterJoint::swing2Limit);
    table.Field("twistLimit", &CharacterJoint::twistLimit);
}

}  // namespace engine
