#pragma once

namespace engine {
class Component;
}

// The chained actions of the abilities and riders that take over the character: when one starts, it ends the
// action it takes over from. Each looks for the other ability on the same hero and ends it only while it is on
// action. It lives in the add-on core because the abilities and the vehicle riders both call it.
struct ChainedAction final {
    static void EndWallRun(const engine::Component& starting);
    static void InterruptGrapplingHook(const engine::Component& starting);
    static void InterruptGrapplingRope(const engine::Component& starting);
    static void EndSoftFlying(const engine::Component& starting);
    static void InterruptVehicleRider(const engine::Component& starting);
    // Puts the rider off the motorcycle at once, as a chained action (not by damage).
    static void ExitMotorcycle(const engine::Component& starting);
    // A climb ends whenever the hero is holding on.
    static void InterruptFreeClimb(const engine::Component& starting);
};
