#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Renderer;
class Rigidbody;
}  // namespace engine

class CarController;
class qvVWLauncher;

// Settings and contacts of a drivable mission, reward, tank or boat-like car. Its presence marks a reward car.
// It fires the car's weapon on "Shoot", scrolls a tank's tracks, rams enemies, blows up traffic cars when its
// collision damage is on, and ends the mega-ramp and car-parking runs at their finish and fail triggers. Lives on
// the car's root.
class CarHandler final : public engine::Behaviour {
public:
    static constexpr float kRamImpulse = 3000.0f;  // per meter between the two centres
    static constexpr int kRamDamage = 200;
    static constexpr int kLastMegaRampLevel = 4;
    static constexpr int kLastCarParkingLevel = 5;

    bool TankBool = false;         // a tank: collision damage is switched on when entered
    bool EnableCollision = false;  // set on entry for a tank
    bool Tanktyrebool = false;     // scroll the track texture while moving
    engine::Ref<engine::Renderer> TankTyreMaterial;
    float offsetSpeed = 0.1f;  // texture scroll per unit of speed and second
    engine::Vector2 currentOffset;
    engine::Vector3 TankPosition;
    engine::Quaternion TankRotation;
    bool BoatBool = false;  // a boat: BoatParticle shows when entered
    engine::Ref<engine::GameObject> BoatParticle;
    bool EnableWeapon = false;  // the hub's car shooting button shows while this car is driven
    engine::Ref<qvVWLauncher> weapon;
    engine::Ref<CarController> carController;
    engine::Ref<engine::GameObject> heldVehicle;      // the last explosion made
    engine::Ref<engine::Rigidbody> vehicleRigidbody;  // the last enemy rammed

    void TyreMovement();

    // The run level after `count`: one step on, back to 0 after `last`.
    [[nodiscard]] static int NextRunLevel(int count, int last);

    static void Describe(engine::TypeTable<CarHandler>& table);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void RamEnemy(const engine::Collision& collision);
    void BlowUpTrafficCar(engine::GameObject& hit, const engine::Collider& collider);
    void ReachFinish(engine::GameObject& finish);
    void ReachFail();
};
