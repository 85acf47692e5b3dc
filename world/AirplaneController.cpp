/*
 * Turns player input into forces on an airplane's rigid body. Update samples the axes and the
 * boost key each frame and drives sound and wheels; FixedUpdate applies the forces, through Taxi
 * or Fly. The collision callbacks choose between those two by setting isOnGround. The body is the
 * one AirplaneModel refers to, while directions and altitude come from this object's own
 * transform.
 */
#include "world/AirplaneController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void AirplaneController::Start() {
    if (AudioSource* sound = EngineSound.Resolve()) {
        sound->loop = true;
        sound->Play();
    }
    if (Animator* wheels = WheelAnimator.Resolve()) {
        wheels->SetBool("WheelsDown", true);
    }
}

void AirplaneController::Update() {
    ReadInput();
    if (AudioSource* sound = EngineSound.Resolve()) {
        // The clamp comes after the boost, so pitch stays within 0.5 to 1.5: throttle 0.5 gives
        // 1.0, or 1.25 with a boost of 1.5, and throttle 0.8 boosted already reaches the top.
        sound->pitch = Mathf::Clamp01(throttleInput * BoostFactor()) + 0.5f;
    }
    if (Animator* wheels = WheelAnimator.Resolve()) {
        // Ground contact keeps the wheels down at any height, so a landing place above
        // GearToggleAltitude works too.
        wheels->SetBool("WheelsDown", isOnGround || GetTransform().GetPosition().y < GearToggleAltitude);
    }
    if (DebugMode) {
        const Rigidbody* body = AirplaneModel.Resolve();
        Debug::Log("Speed: {:.2f} | Altitude: {:.2f}", body != nullptr ? body->GetVelocity().magnitude() : 0.0f,
                   GetTransform().GetPosition().y);
    }
}

void AirplaneController::ReadInput() {
    throttleInput = Mathf::Clamp01(CrossPlatformInputManager::GetAxis("Throttle"));
    pitchInput = CrossPlatformInputManager::GetAxis("Vertical");
    rollInput = CrossPlatformInputManager::GetAxis("Horizontal");
    yawInput = CrossPlatformInputManager::GetAxis("Yaw");
    // Key presses and releases are reported for a single frame, so they are caught here in the
    // frame step and held in isBoosting for the physics step.
    if (Input::GetKeyDown(KeyCode::LeftShift)) {
        isBoosting = true;
    }
    if (Input::GetKeyUp(KeyCode::LeftShift)) {
        isBoosting = false;
    }
}

void AirplaneController::FixedUpdate() {
    Rigidbody* body = AirplaneModel.Resolve();
    if (body == nullptr) {
        return;
    }
    if (isOnGround) {
        Taxi(*body);
    } else {
        Fly(*body);
    }
}

// The axes change meaning on the ground: "Vertical" drives forward or back instead of pitching,
// and "Horizontal" steers instead of rolling. Both are read directly here, not from the fields
// ReadInput fills.
void AirplaneController::Taxi(Rigidbody& body) const {
    const Transform& transform = GetTransform();
    body.AddForce(transform.GetForward() * (CrossPlatformInputManager::GetAxis("Vertical") * TaxiSpeed));
    body.AddRelativeTorque(Vector3::up *
                           (CrossPlatformInputManager::GetAxis("Horizontal") * YawSpeed * Time::fixedDeltaTime()));
}

void AirplaneController::Fly(Rigidbody& body) const {
    const Transform& transform = GetTransform();
    body.AddForce(transform.GetForward() * (throttleInput * ThrottleForce * BoostFactor()));
    const float speed = body.GetVelocity().magnitude();
    // The same limit as in LiftAt, tested here as well so that the stall can be logged.
    if (speed > StallSpeed) {
        body.AddForce(Vector3::up * LiftAt(speed));
    } else if (DebugMode) {
        Debug::Log("Stalling: Speed below stall threshold.");
    }
    const float step = Time::fixedDeltaTime();
    body.AddRelativeTorque(Vector3::right * (pitchInput * PitchSpeed * step));
    // Turns about the backward axis, so a positive roll input gives a negative turn about forward.
    body.AddRelativeTorque(Vector3::back * (rollInput * RollSpeed * step));
    body.AddRelativeTorque(Vector3::up * (yawInput * YawSpeed * step));
    // Opposes the present spin, so the airplane stops turning once the controls are released.
    // Angular velocity is in world space, hence AddTorque rather than the relative call used for
    // the controls.
    body.AddTorque(-body.GetAngularVelocity() * StabilizationFactor);
    // Drag grows with speed and so limits it: at 200 with DragFactor 0.05 it is 10, against a full
    // thrust of 50. MaxSpeed only scales the lift and caps nothing here.
    body.AddForce(-body.GetVelocity() * DragFactor);
}

float AirplaneController::LiftAt(float speed) const {
    if (speed <= StallSpeed) {
        return 0.0f;
    }
    // With the defaults, speed 150 gives 150 * 100 / 300 = 50. Lift does not start from zero: just
    // above the stall speed of 50 it is already about 16.7.
    return Mathf::Clamp(speed * LiftForce / MaxSpeed, 0.0f, LiftForce);
}

void AirplaneController::OnCollisionEnter(const Collision& /*collision*/) {
    isOnGround = true;
}

void AirplaneController::OnCollisionExit(const Collision& /*collision*/) {
    isOnGround = false;
}

// The four input values are left out, as ReadInput overwrites them every frame.
void AirplaneController::Describe(TypeTable<AirplaneController>& table) {
    table.Field("EngineSound", &AirplaneController::EngineSound);
    table.Field("AirplaneModel", &AirplaneController::AirplaneModel);
    table.Field("ThrottleForce", &AirplaneController::ThrottleForce);
    table.Field("MaxSpeed", &AirplaneController::MaxSpeed);
    table.Field("LiftForce", &AirplaneController::LiftForce);
    table.Field("DragFactor", &AirplaneController::DragFactor);
    table.Field("BoostMultiplier", &AirplaneController::BoostMultiplier);
    table.Field("StallSpeed", &AirplaneController::StallSpeed);
    table.Field("PitchSpeed", &AirplaneController::PitchSpeed);
    table.Field("RollSpeed", &AirplaneController::RollSpeed);
    table.Field("YawSpeed", &AirplaneController::YawSpeed);
    table.Field("StabilizationFactor", &AirplaneController::StabilizationFactor);
    table.Field("WheelAnimator", &AirplaneController::WheelAnimator);
    table.Field("TaxiSpeed", &AirplaneController::TaxiSpeed);
    table.Field("GearToggleAltitude", &AirplaneController::GearToggleAltitude);
    table.Field("DebugMode", &AirplaneController::DebugMode);
    table.Field("isOnGround", &AirplaneController::isOnGround);
    table.Field("isBoosting", &AirplaneController::isBoosting);
}
