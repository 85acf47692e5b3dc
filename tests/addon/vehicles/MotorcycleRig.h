#pragma once

#include "tests/support/PhysicsFixture.h"

#include <string>

class qvGroundData;
class qvMotorcycle;
class qvMotorcycleInput;
class qvMotorcycleWheel;
namespace engine {
class AudioSource;
class GameObject;
class PhysicMaterial;
}  // namespace engine

// A motorcycle built the way the shipped template is: body, centre of mass, a steered front wheel and a driven,
// hand-braked rear wheel on wheel colliders, engine sound layers, a ground table of two grounds ("Asphalt", entry
// 0, and "Grass") with skid-mark drawers, smoke and skid sounds. Made inactive, then switched on, so every field is
// in place before the creation steps run.
class MotorcycleRig : public testing_support::PhysicsFixture {
protected:
    void SetUp() override;

    // Builds the bike at `position` and switches it on.
    qvMotorcycle& MakeBike(engine::Vector3 position = engine::Vector3(0.0f, 0.62f, 0.0f));
    // A ground box whose top is at y = 0, with `material`.
    engine::GameObject& MakeFloor(engine::PhysicMaterial* material);

    // Rides off: engine on, body dynamic (as a rider's EnterActionState does, with no rider).
    void StartRiding();
    // Passes steer and throttle as the rider does each frame, then runs `seconds`.
    void Drive(float steer, float throttle, float seconds);

    [[nodiscard]] float ForwardSpeed() const;

    qvMotorcycle* bike = nullptr;
    qvMotorcycleInput* bikeInput = nullptr;
    qvMotorcycleWheel* frontWheel = nullptr;
    qvMotorcycleWheel* rearWheel = nullptr;
    qvGroundData* groundTable = nullptr;
    engine::PhysicMaterial* asphalt = nullptr;
    engine::PhysicMaterial* grass = nullptr;
    engine::AudioSource* lowLayer = nullptr;
    engine::GameObject* skidmarkManagerTemplate = nullptr;
    // Set before MakeBike: a speedometer with a health slider among the bike's children.
    bool withSpeedometer = false;
};
