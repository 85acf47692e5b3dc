#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Keeps the world markers and other listed objects switched off while the player is far from them: 6 s after
// start and then every `checkInterval` seconds it switches off what lies beyond `activationDistance` and back on
// the near markers whose body or vehicle is not in use. One in the scene; the hub and the car entry keep
// `player` on whatever body the player controls.
class CheckDistance final : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 6.0f;  // seconds from start to the first pass

    static inline engine::Ref<CheckDistance> Instance;

    std::vector<engine::Ref<engine::GameObject>> vehicles;  // the culled objects
    engine::Ref<engine::Transform> player;                  // the body whose distance counts
    float activationDistance = 50.0f;                       // meters: this near or nearer counts as near
    float checkInterval = 10.0f;                            // seconds between two passes

    void StartDelay();
    engine::Routine StartCheckDistanceAgain(float waitSeconds);
    engine::Routine CheckVehicleDistances();
    void EnableVehicle(engine::Ref<engine::GameObject> vehicle);
    void DisableVehicle(engine::Ref<engine::GameObject> vehicle);
    // Switches on every listed object that is off.
    void EnableAllVehicle();
    void DisableAllVehicle();
    // One culling pass at once; the periodic passes go on as they were.
    void CheckDistanceAgain();

    static void Describe(engine::TypeTable<CheckDistance>& table);

protected:
    void Awake() override;
    void Start() override;

private:
    void CullOnce();

    engine::RoutineHandle culling_;
};
