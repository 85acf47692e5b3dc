#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// The weapon mount of a vehicle or turret. The carrier switches it on and off as a rider takes and leaves
// control and asks it to shoot while the fire button is held. So far only what the carriers call; the holders,
// aiming and the concrete gun and rocket kinds come with the vehicle weapons.
class qvVWLauncher : public engine::Behaviour {
public:
    static constexpr int INFINITE_AMMO = -1;

    std::string weaponName;
    bool isAvailable = false;  // had ammunition at creation
    bool isOnAction = false;   // switched on by its carrier
    engine::Ref<engine::Rigidbody> senderRb;
    engine::Ref<engine::Transform> sender;

    // Stores the carrier; on only while available and enabled.
    void SetEnable(engine::Ref<engine::Transform> newSender, engine::Ref<engine::Rigidbody> newSenderRb, bool enable);
    // Fires one volley at the current target.
    virtual void Shoot() = 0;

    static void Describe(engine::TypeTable<qvVWLauncher>& table);

protected:
    qvVWLauncher() = default;
};
