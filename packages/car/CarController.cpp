/*
 * Turns pedal and steering values into wheel torques once per fixed step. The values come from the
 * player's axes or, after SetInputs, from code, and rest in the three input fields that
 * ApplyWheels reads. ApplyWheels also uses the engine flag and the body's signed speed to choose
 * between parking, driving, braking and reversing. Each step writes motor, brake and steer to
 * every wheel that resolves, so no torque lingers from an earlier step.
 */
#include "packages/car/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/car/CarSettings.h"

#include <initializer_list>

using namespace engine;

namespace {

// Height added by each ResetCar, to give the wheels room above the ground.
constexpr float kResetLift = 1.0f;  // meters

void SetWheel(const Ref<WheelCollider>& wheel, float motor, float brake, float steer) {
    if (WheelCollider* collider = wheel.Resolve()) {
        collider->motorTorque = motor;
        collider->brakeTorque = brake;
        collider->steerAngle = steer;
    }
}

// The on-screen controls write the virtual axes; without the mobile controller only the keys count.
float ReadAxis(std::string_view name) {
    // With no settings object in the scene, the virtual axes are read, as if mobileController were
    // on.
    const CarSettings* settings = CarSettings::Instance.Resolve();
    if (settings == nullptr || settings->mobileController) {
        return CrossPlatformInputManager::GetAxis(name);
    }
    return Input::GetAxis(name);
}

}  // namespace

void CarController::Start() {
    if (Rigidbody* body = FindBody()) {
        body->SetCenterOfMass(centerOfMassOffset);
    }
}

void CarController::FixedUpdate() {
    // Inputs set by code must survive the step, so the player's axes are not read over them.
    if (!externalInput) {
        ReadPlayerInput();
    }
    ApplyWheels(Time::fixedDeltaTime());
}

void CarController::StartEngine() {
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
}

void CarController::ResetCar() {
    Transform& self = GetTransform();
    const float yaw = self.GetEulerAngles().y;
    // Computed once, before the transform moves, and used for both transform and body; reading the
    // position again afterwards would add the lift twice.
    const Vector3 position = self.GetPosition() + Vector3::up * kResetLift;
    self.SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
    if (Rigidbody* body = FindBody()) {
        body->SetPosition(position);
        body->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        // Without clearing both velocities the car would carry its old slide or spin into the new
        // pose.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

void CarController::SetInputs(float throttle, float brake, float steer) {
    // Stays set after this call, so handing the car back to the player means clearing
    // externalInput directly. The engine must still be running for these inputs to drive the
    // wheels.
    externalInput = true;
    throttleInput = Mathf::Clamp01(throttle);
    brakeInput = Mathf::Clamp01(brake);
    steerInput = Mathf::Clamp(steer, -1.0f, 1.0f);
}

float CarController::GetSpeed() const {
    const Rigidbody* body = FindBody();
    if (body == nullptr) {
        return 0.0f;
    }
    // The dot product keeps only motion along the car's nose, so a pure sideways slide reads 0.
    // Moving forward at 10 m/s reads 36 km/h.
    return Vector3::Dot(body->GetVelocity(), GetTransform().GetForward()) * kKmhPerMeterPerSecond;
}

void CarController::ReadPlayerInput() {
    // Zeroed rather than left alone, so a pedal held when control was lost does not come back with
    // it, and the steering eases to straight.
    if (!canControl || !engineRunning) {
        throttleInput = 0.0f;
        brakeInput = 0.0f;
        steerInput = 0.0f;
        return;
    }
    const float vertical = Mathf::Clamp(ReadAxis("Vertical"), -1.0f, 1.0f);
    // One axis feeds both pedals, so the player never presses both: -0.4 gives throttle 0 and
    // brake 0.4.
    throttleInput = Mathf::Max(vertical, 0.0f);
    brakeInput = Mathf::Max(-vertical, 0.0f);
    steerInput = Mathf::Clamp(ReadAxis("Horizontal"), -1.0f, 1.0f);
}

void CarController::ApplyWheels(float deltaSeconds) {
    // At steerSpeed 4, going from straight to full lock takes a quarter of a second, and from lock
    // to lock half a second.
    currentSteer_ = Mathf::MoveTowards(currentSteer_, steerInput, steerSpeed * deltaSeconds);
    const float steer = currentSteer_ * steerAngle;
    // Code can drive a car whose canControl is off, but nothing drives one whose engine is off.
    const bool driven = engineRunning && (canControl || externalInput);
    if (!driven) {
        for (const Ref<WheelCollider>* wheel : {&frontLeftWheel, &frontRightWheel, &rearLeftWheel, &rearRightWheel}) {
            // Pointers to the members are compared to tell front from rear; only the front pair
            // gets the steer angle.
            SetWheel(*wheel, 0.0f, parkBrakeTorque,
                     wheel == &frontLeftWheel || wheel == &frontRightWheel ? steer : 0.0f);
        }
        return;
    }

    const float speed = GetSpeed();
    float motor = 0.0f;
    float brake = 0.0f;
    if (throttleInput > 0.0f) {
        // Forward pedal while rolling backwards brakes first.
        if (speed < -kReverseSwitchSpeed * kKmhPerMeterPerSecond) {
            // The throttle sets the braking strength here, and the motor stays at 0 until the car
            // rolls back at no more than 3.6 km/h.
            brake = throttleInput * brakeTorque;
        } else {
            // The pull fades over the last few km/h, so the car settles at its top speed instead of overshooting it.
            const float pull = Mathf::Clamp01((maxspeed - speed) / kTopSpeedFade);
            // Half the torque goes to each rear wheel. With the defaults, full throttle at 116
            // km/h has a pull of 0.5, so each gets 350 newton meters; at 120 and above it gets
            // none.
            motor = throttleInput * engineTorque * 0.5f * pull;
        }
    }
    if (brakeInput > 0.0f) {
        if (speed > kReverseSwitchSpeed * kKmhPerMeterPerSecond) {
            // With both pedals pressed the stronger braking wins instead of the two adding up.
            brake = Mathf::Max(brake, brakeInput * brakeTorque);
        } else if (-speed < maxReverseSpeed) {
            // Replaces any throttle torque set above, so at low speed the brake pedal wins. Full
            // pedal gives -700 newton meters per rear wheel by default; once the car backs up at
            // 25 km/h the motor lets go and it coasts.
            motor = -brakeInput * engineTorque * 0.5f;
        }
    }
    SetWheel(frontLeftWheel, 0.0f, brake, steer);
    SetWheel(frontRightWheel, 0.0f, brake, steer);
    SetWheel(rearLeftWheel, motor, brake, 0.0f);
    SetWheel(rearRightWheel, motor, brake, 0.0f);
}

Rigidbody* CarController::FindBody() const {
    // Looked up on each call and null when the car has no rigid body, so callers check it.
    return GetComponent<Rigidbody>();
}

void CarController::Describe(TypeTable<CarController>& table) {
    table.Field("canControl", &CarController::canControl);
    table.Field("engineRunning", &CarController::engineRunning);
    table.Field("maxspeed", &CarController::maxspeed);
    table.Field("maxReverseSpeed", &CarController::maxReverseSpeed);
    table.Field("steerAngle", &CarController::steerAngle);
    table.Field("steerSpeed", &CarController::steerSpeed);
    table.Field("engineTorque", &CarController::engineTorque);
    table.Field("brakeTorque", &CarController::brakeTorque);
    table.Field("parkBrakeTorque", &CarController::parkBrakeTorque);
    table.Field("centerOfMassOffset", &CarController::centerOfMassOffset);
    table.Field("frontLeftWheel", &CarController::frontLeftWheel);
    table.Field("frontRightWheel", &CarController::frontRightWheel);
    table.Field("rearLeftWheel", &CarController::rearLeftWheel);
    table.Field("rearRightWheel", &CarController::rearRightWheel);
    table.Field("throttleInput", &CarController::throttleInput);
    table.Field("brakeInput", &CarController::brakeInput);
    table.Field("steerInput", &CarController::steerInput);
    table.Field("externalInput", &CarController::externalInput);
    table.Operation("StartEngine", &CarController::StartEngine);
    table.Operation("KillEngine", &CarController::KillEngine);
    table.Operation("ResetCar", &CarController::ResetCar);
}
