#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// Where the vehicle weapons and turrets read their targets: the target the player has locked and the player
// itself with the point on it that enemies aim at (in the player's own space). The lock-on's target registry is
// meant to answer these; until it is part of the game nothing is ever locked, and the player is the object
// tagged "Player" aimed at one metre above its feet. Whatever sets a lock (the lock-on, a test) writes it here.
class VehicleWeaponTargets final {
public:
    VehicleWeaponTargets() = delete;

    // The locked target's transform, or none.
    [[nodiscard]] static engine::Ref<engine::Transform> LockedTarget();
    static void SetLockedTarget(engine::Ref<engine::Transform> target);

    // The player set here, else the first object tagged "Player"; none when there is neither.
    [[nodiscard]] static engine::Ref<engine::Transform> Player();
    [[nodiscard]] static engine::Vector3 PlayerOffset();
    static void SetPlayer(engine::Ref<engine::Transform> player, engine::Vector3 offset);

    // Forgets the lock and the player set here (a new scene, a test).
    static void Clear();

    static constexpr const char* kPlayerTag = "Player";

private:
    static inline engine::Ref<engine::Transform> lockedTarget_;
    static inline engine::Ref<engine::Transform> player_;
    static inline engine::Vector3 playerOffset_{0.0f, 1.0f, 0.0f};
};
