#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

// A drivable car of the car controller package, on four of the engine's wheel colliders: the front pair steers,
// the rear pair drives, all four brake. Lives on the car's root beside its rigid body; the wheels are children.
//
// Each fixed step it takes the player's throttle and steering (while canControl and the engine runs) and turns
// them into motor torque, brake torque and steer angles; a car nobody controls holds its brakes. Disabled, it
// does nothing and the wheels keep whatever it set last, so whoever disables it also parks or freezes the body.
class CarController final : public engine::Behaviour {
public:
    static constexpr float kKmhPerMeterPerSecond = 3.6f;
    // Meters per second of forward speed below which the brake pedal turns into reverse and back.
    static constexpr float kReverseSwitchSpeed = 1.0f;
    static constexpr float kTopSpeedFade = 8.0f;  // km/h below maxspeed over which the motor's pull fades out

    bool canControl = true;  // takes the player's input
    bool engineRunning = false;
    float maxspeed = 120.0f;                                // km/h forward; the motor lets go above it
    float maxReverseSpeed = 25.0f;                          // km/h
    float steerAngle = 35.0f;                               // degrees at full steering
    float steerSpeed = 4.0f;                                // full steering travels per second
    float engineTorque = 1400.0f;                           // newton meters over the driven pair
    float brakeTorque = 3000.0f;                            // newton meters per wheel at full brake
    float parkBrakeTorque = 6000.0f;                        // newton meters per wheel while nobody controls the car
    engine::Vector3 centerOfMassOffset{0.0f, -0.3f, 0.0f};  // meters, in the car's space
    engine::Ref<engine::WheelCollider> frontLeftWheel;
    engine::Ref<engine::WheelCollider> frontRightWheel;
    engine::Ref<engine::WheelCollider> rearLeftWheel;
    engine::Ref<engine::WheelCollider> rearRightWheel;

    // The pedals and wheel as last taken (from the player, or from code through SetInputs): throttle and brake
    // 0..1, steer -1..1.
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    // Code drives the car instead of the player (a finish line holds the brakes); the player's input is ignored.
    bool externalInput = false;

    void StartEngine();
    void KillEngine();
    // Puts the car back on its wheels where it stands: lifted a little, level, facing the way it faced, still.
    void ResetCar();
    // Pedals and steering from code, kept until the next call; see externalInput.
    void SetInputs(float throttle, float brake, float steer);

    // km/h along the car's forward axis, negative while reversing.
    [[nodiscard]] float GetSpeed() const;
    // Steer angle in degrees the front wheels have now.
    [[nodiscard]] float GetCurrentSteerAngle() const { return currentSteer_ * steerAngle; }

    static void Describe(engine::TypeTable<CarController>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // The stick or keys: vertical forward for throttle, back for brake (and reverse), horizontal for steering.
    void ReadPlayerInput();
    void ApplyWheels(float deltaSeconds);
    [[nodiscard]] engine::Rigidbody* FindBody() const;

    float currentSteer_ = 0.0f;  // -1..1, eased toward steerInput
};
