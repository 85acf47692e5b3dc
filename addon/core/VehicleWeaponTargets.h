#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// Where the vehicle weapons and turrets read their targets: the lock-on's target registry (qvTargetManager). The
// player's weapons aim at its current target; enemy launchers and turrets aim at its player, at the point on it
// given in the player's own space. With no registry in the scene there is neither.
class VehicleWeaponTargets final {
public:
    VehicleWeaponTargets() = delete;

    [[nodiscard]] static bool HasRegistry();
    // The registry's current target's transform, or none.
    [[nodiscard]] static engine::Ref<engine::Transform> LockedTarget();
    // The registry's player, or none.
    [[nodiscard]] static engine::Ref<engine::Transform> Player();
    // The registry's aim point on the player, in the player's local space (zero without a registry).
    [[nodiscard]] static engine::Vector3 PlayerOffset();
};
