/*
 * Hands control from one character action to another by ending the action already under way. Each
 * function takes the component that is starting, uses it to look up one other ability with
 * GetComponent, and calls that ability's own exit or interrupt method, so the cleanup stays in the
 * ability. Nothing is stored here and the functions don't call one another, so a caller needs one
 * call for each action it may replace.
 */
#include "addon/core/ChainedAction.h"

#include "addon/abilities/qvGrapplingHook.h"
#include "addon/abilities/qvGrapplingRope.h"
#include "addon/abilities/qvSoftFlying.h"
#include "addon/abilities/qvWallRun.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/vehicles/qvMotorcycleRider.h"
#include "addon/vehicles/qvVehicleRider.h"
#include "engine/core/Component.h"

using namespace engine;

void ChainedAction::EndWallRun(const Component& starting) {
    qvWallRun* wallRun = starting.GetComponent<qvWallRun>();
    // The null test comes first because the other two conditions read through the pointer. A
    // missing, unavailable or idle ability turns the call into a no-op.
    if (wallRun != nullptr && wallRun->IsAvailable() && wallRun->isOnAction) {
        wallRun->ExitActionState(false);
    }
}

void ChainedAction::InterruptGrapplingHook(const Component& starting) {
    qvGrapplingHook* hook = starting.GetComponent<qvGrapplingHook>();
    if (hook != nullptr && hook->IsAvailable() && hook->isOnAction) {
        hook->Interrupt();
    }
}

void ChainedAction::InterruptGrapplingRope(const Component& starting) {
    qvGrapplingRope* rope = starting.GetComponent<qvGrapplingRope>();
    if (rope != nullptr && rope->IsAvailable() && rope->isOnAction) {
        rope->Interrupt();
    }
}

void ChainedAction::EndSoftFlying(const Component& starting) {
    qvSoftFlying* flying = starting.GetComponent<qvSoftFlying>();
    if (flying != nullptr && flying->IsAvailable() && flying->isOnAction) {
        flying->ExitActionState();
    }
}

void ChainedAction::InterruptVehicleRider(const Component& starting) {
    qvVehicleRider* rider = starting.GetComponent<qvVehicleRider>();
    if (rider != nullptr && rider->IsAvailable() && rider->isOnAction) {
        rider->Interrupt();
    }
}

void ChainedAction::ExitMotorcycle(const Component& starting) {
    qvMotorcycleRider* rider = starting.GetComponent<qvMotorcycleRider>();
    if (rider != nullptr && rider->IsAvailable() && rider->isOnAction) {
        rider->ExitByForce(false);
    }
}

void ChainedAction::InterruptFreeClimb(const Component& starting) {
    qvFreeClimb* climb = starting.GetComponent<qvFreeClimb>();
    // Holding on is the whole condition here: unlike the other functions, this one consults
    // neither IsAvailable nor isOnAction.
    if (climb != nullptr && climb->IsHoldingOn()) {
        climb->Interrupt();
    }
}
