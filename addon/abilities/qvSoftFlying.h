#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/TypeTable.h"

// Flying. Lives on the hero. So far only what the motor and the other abilities read of it; the flight comes
// with its own design.
class qvSoftFlying : public qvBehaviour {
public:
    bool isAvailable = true;
    bool isOnAction = false;  // in the air under its own control

    [[nodiscard]] virtual bool IsAvailable() const { return isAvailable; }
    // Ends a flight; nothing when not flying.
    virtual void ExitActionState();

    static void Describe(engine::TypeTable<qvSoftFlying>& table);
};
