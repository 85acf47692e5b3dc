#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

// Flies a rigid-body airplane from the axes "Throttle", "Vertical" (pitch), "Horizontal" (roll) and "Yaw", the
// on-screen controls' virtual axes first: on the ground it taxis, in the air it gets thrust, lift above the stall
// speed, control torques, damping and drag. Lowers its wheels below GearToggleAltitude and pitches its engine
// sound with the throttle. Lives on the airplane's root; it counts as on the ground while it touches anything.
class AirplaneController final : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> EngineSound;
    engine::Ref<engine::Rigidbody> AirplaneModel;
    float ThrottleForce = 50.0f;  // thrust at full throttle
    float MaxSpeed = 300.0f;      // speed where lift reaches LiftForce
    float LiftForce = 100.0f;
    float DragFactor = 0.05f;  // drag per unit of velocity
    float BoostMultiplier = 1.5f;
    float StallSpeed = 50.0f;  // no lift at or below
    float PitchSpeed = 30.0f;
    float RollSpeed = 50.0f;
    float YawSpeed = 20.0f;
    float StabilizationFactor = 2.0f;  // damping torque per unit of angular velocity
    engine::Ref<engine::Animator> WheelAnimator;
    float TaxiSpeed = 20.0f;
    float GearToggleAltitude = 20.0f;  // world height below which the wheels are down
    bool DebugMode = false;
    float throttleInput = 0.0f;  // 0..1
    float pitchInput = 0.0f;
    float rollInput = 0.0f;
    float yawInput = 0.0f;
    bool isOnGround = true;
    bool isBoosting = false;

    // The lift of the air step at `speed`: none at or below StallSpeed, growing linearly to LiftForce at MaxSpeed.
    [[nodiscard]] float LiftAt(float speed) const;

    static void Describe(engine::TypeTable<AirplaneController>& table);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void ReadInput();
    void Taxi(engine::Rigidbody& body) const;
    void Fly(engine::Rigidbody& body) const;
    [[nodiscard]] float BoostFactor() const { return isBoosting ? BoostMultiplier : 1.0f; }
};
