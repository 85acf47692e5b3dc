#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class Transform;
}

// The weapon mount of a vehicle or a turret: the guns under its holder containers fire together when its carrier
// shoots. Lives on the vehicle. For now only what the hub holds and refills: the holder containers, whose guns'
// rounds the bullet rewards set; the launch methods, aiming and the concrete gun and rocket kinds come later.
class qvVWLauncher : public qvBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> weaponHolderContainerList;  // one per holder; guns among its children

    // Fires one volley at the current target.
    virtual void Shoot() = 0;

    static void Describe(engine::TypeTable<qvVWLauncher>& table);
};
