/*
 * Each fixed step measures the hull's speed and how deep the engine point sits, and sets the
 * engine sound's pitch from the speed. Accelerate and Turn are called from outside and push the
 * hull's body according to the depth last measured, so they rely on FixedUpdate having run. The
 * one-element point buffer follows the enabled state, and while it is empty the measuring pauses
 * and the last depth stands.
 */
#include "world/Engine.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

using engine::AudioSource;
using engine::ForceMode;
using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;

namespace {

constexpr float kEnginePitchPerSpeed = 0.01f;
constexpr float kLowestEnginePitch = 0.3f;
constexpr float kEngineSwing = -60.0f;  // degrees of engine yaw at full turn
constexpr float kSwingSmoothSeconds = 0.5f;
constexpr float kSwingMaxSpeed = 10.0f;  // degrees per second

}  // namespace

void Engine::Awake() {
    StartAtRandomTime(engineSound);
    StartAtRandomTime(waterSound);
    _guid = GetInstanceID();
    _point.assign(1, Vector3::zero);
}

// The work buffer goes with a disable, so an enable makes it again: a boat parked and taken out again must not
// write to a buffer it no longer has.
void Engine::OnEnable() {
    if (_point.empty()) {
        _point.assign(1, Vector3::zero);
    }
}

void Engine::OnDisable() {
    _point.clear();
    // clear() alone keeps the capacity; this asks for the memory back as well.
    _point.shrink_to_fit();
}

void Engine::FixedUpdate() {
    if (_point.empty()) {
        return;
    }
    const Rigidbody* body = RB.Resolve();
    VelocityMag = body != nullptr ? body->GetVelocity().sqrMagnitude() : 0.0f;
    if (AudioSource* sound = engineSound.Resolve()) {
        // The speed is squared, so pitch climbs steeply: 5 m/s gives 25 * 0.01 = 0.25, raised to
        // the 0.3 floor, while 10 m/s gives 1.0.
        sound->pitch = std::max(VelocityMag * kEnginePitchPerSpeed, kLowestEnginePitch);
    }
    _point[0] = GetTransform().TransformPoint(enginePosition);
    // Positive means submerged. A point at y = 0.05 gives -0.05, which still passes IsInWater's
    // -0.1 margin; one at y = 0.2 gives -0.2 and cuts the thrust.
    _yHeight = kWaterHeight - _point[0].y;
}

void Engine::Accelerate(float modifier) {
    Rigidbody* body = RB.Resolve();
    if (!IsInWater() || body == nullptr) {
        return;
    }
    Vector3 forward = body->GetGameObject().GetTransform().GetForward();
    // Dropping the vertical part keeps a raised bow from driving the boat up out of the water.
    forward.y = 0.0f;
    // A hull standing on end has no usable heading, so the push becomes zero instead of dividing
    // by a length near zero.
    const Vector3 direction = forward.magnitude() > 0.00001f ? forward.normalized() : Vector3::zero;
    const float throttle = Mathf::Clamp01(modifier);
    // Acceleration mode leaves the hull's mass out: half throttle at horsePower 18 gives 9 m/s^2
    // for a light or a heavy boat.
    body->AddForce(direction * (throttle * horsePower), ForceMode::Acceleration);
    body->AddRelativeTorque(Vector3(-throttle, 0.0f, 0.0f), ForceMode::Acceleration);
}

void Engine::Turn(float modifier) {
    const float turn = Mathf::Clamp(modifier, -1.0f, 1.0f);
    Rigidbody* body = RB.Resolve();
    if (IsInWater() && body != nullptr) {
        // The roll is half the yaw with the opposite sign: full turn at torque 5 gives 5 about y
        // and -2.5 about z.
        body->AddRelativeTorque(Vector3(0.0f, turn * steeringTorque, -0.5f * turn * steeringTorque),
                                ForceMode::Acceleration);
    }
    // _turnVel carries the smoothing speed between calls, and the step is the fixed one, so the
    // swing keeps its pace when called once per fixed step. Full turn aims at -60 degrees; at 10
    // degrees per second that takes at least 6 s from centre.
    _currentAngle = Mathf::SmoothDampAngle(_currentAngle, kEngineSwing * turn, _turnVel, kSwingSmoothSeconds,
                                           kSwingMaxSpeed, engine::Time::fixedDeltaTime());
    GetTransform().SetLocalRotation(Quaternion::Euler(0.0f, _currentAngle, 0.0f));
}

void Engine::StartAtRandomTime(const Ref<AudioSource>& sound) const {
    AudioSource* source = sound.Resolve();
    if (source == nullptr) {
        return;
    }
    // Without a clip there is no length to pick from, so the source starts at 0.
    const engine::AudioClip* clip = source->clip.Resolve();
    // Two boats side by side should not loop in step.
    source->SetTime(clip != nullptr ? engine::Random::Range(0.0f, clip->length()) : 0.0f);
}

void Engine::Describe(engine::TypeTable<Engine>& table) {
    table.Field("RB", &Engine::RB);
    table.Field("VelocityMag", &Engine::VelocityMag);
    table.Field("engineSound", &Engine::engineSound);
    table.Field("waterSound", &Engine::waterSound);
    table.Field("steeringTorque", &Engine::steeringTorque);
    table.Field("horsePower", &Engine::horsePower);
    table.Field("_yHeight", &Engine::_yHeight);
    table.Field("enginePosition", &Engine::enginePosition);
    table.Field("_currentAngle", &Engine::_currentAngle);
    table.Operation("Accelerate", &Engine::Accelerate);
    table.Operation("Turn", &Engine::Turn);
}
