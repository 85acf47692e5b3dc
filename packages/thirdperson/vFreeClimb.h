#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

// Climbing on surfaces marked climbable. Lives on the character beside the controller. The package keeps the
// holding state that others read (the motor, the abilities that interrupt a climb); the climbing moves arrive
// with the levels that have climbable walls.
class vFreeClimb : public engine::Behaviour {
public:
    // Where the hands hold: the surface point and its normal while holding on.
    struct DragInfo {
        bool inDrag = false;  // holding on to a climbable surface
        engine::Vector3 position;
        engine::Vector3 normal;
    };

    DragInfo dragInfo;

    // Takes hold of the surface at `position` facing `normal`.
    virtual void EnterClimb(engine::Vector3 position, engine::Vector3 normal);
    // Lets go with the climb-off move.
    virtual void ExitClimb();

    [[nodiscard]] bool IsHoldingOn() const { return dragInfo.inDrag; }

    static void Describe(engine::TypeTable<vFreeClimb>& table);
};
