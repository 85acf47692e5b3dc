#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Keeps the world markers and other listed objects switched off while the player is far from them. One in the
// scene; the hub and the car entry keep `player` on whatever body the player controls.
//
// So far the fields the hub and the car entry write and the switch-all the hub calls; the periodic culling
// arrives with the distance culling work.
class CheckDistance final : public engine::Behaviour {
public:
    static inline engine::Ref<CheckDistance> Instance;

    std::vector<engine::Ref<engine::GameObject>> vehicles;  // the culled objects
    engine::Ref<engine::Transform> player;                  // the body whose distance counts
    float activationDistance = 50.0f;                       // meters: this near or nearer counts as near
    float checkInterval = 10.0f;                            // seconds between two passes

    // Switches on every listed object that is off.
    void EnableAllVehicle();

    static void Describe(engine::TypeTable<CheckDistance>& table);

protected:
    void Awake() override;
};
