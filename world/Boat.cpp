/*
 * Sets up a boat's colours and camera, links its hull to its engine component and counts laps.
 * Awake makes that link, and ResetPosition later reaches the hull through it. LateUpdate reads the
 * engine's squared speed each frame and eases the camera towards the matching field of view.
 */
#include "world/Boat.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/Engine.h"

#include <string>

namespace eng = ::engine;
using eng::Color;
using eng::Mathf;
using eng::Ref;

namespace {

constexpr float kFovSmoothSeconds = 0.5f;
// One over 200, the squared speed in m^2/s^2 (about 14 m/s) at which the view is widest.
constexpr float kFovSpeedShare = 0.005f;

// A missing renderer or material is skipped, so a partly equipped boat can still be coloured.
void SetLiveryColor(const Ref<eng::Renderer>& renderer, const char* property, Color color) {
    eng::Renderer* target = renderer.Resolve();
    eng::Material* material = target != nullptr ? target->material().Resolve() : nullptr;
    if (material != nullptr) {
        material->SetColor(property, color);
    }
}

}  // namespace

void Boat::Awake() {
    if (debugControl) {
        Setup(1, true, BoatLivery{});
    }
    _spawnPosition = GetTransform().GetLocalToWorldMatrix();
    ::Engine* motor = engine.Resolve();
    eng::Rigidbody* hull = GetGameObject().GetComponent<eng::Rigidbody>();
    if (motor != nullptr && hull != nullptr) {
        // Replaces whatever body the engine component held with the one on this object.
        motor->RB = Ref<eng::Rigidbody>(hull);
    }
}

void Boat::LateUpdate() {
    eng::Camera* view = cam.Resolve();
    const ::Engine* motor = engine.Resolve();
    if (view == nullptr) {
        return;
    }
    // A boat without an engine component counts as resting, so its view settles at 80 degrees.
    const float target = TargetFieldOfView(motor != nullptr ? motor->VelocityMag : 0.0f);
    // SmoothDamp keeps its rate of change in _camFovVel between frames; resetting that field
    // midway would make the zoom jerk.
    view->fieldOfView = Mathf::SmoothDamp(view->fieldOfView, target, _camFovVel, kFovSmoothSeconds, Mathf::Infinity,
                                          eng::Time::deltaTime());
}

float Boat::TargetFieldOfView(float squaredSpeed) {
    const float v = Mathf::Clamp01(squaredSpeed * kFovSpeedShare);
    // Smoothstep, flat at both ends, so the zoom starts and stops gently. Squared speed 50 gives v
    // = 0.25 and s = 0.15625, hence 83.125 degrees.
    const float s = 3.0f * v * v - 2.0f * v * v * v;
    return kFastFieldOfView * s + kRestFieldOfView * (1.0f - s);
}

void Boat::Setup(int player, bool /*isHuman*/, BoatLivery livery) {
    // Players count from 1: player 1 gets index 0 and the camera layer "Player1".
    _playerIndex = player - 1;
    if (eng::Camera* view = cam.Resolve()) {
        const int layer = eng::LayerMask::NameToLayer("Player" + std::to_string(player));
        // NameToLayer gives -1 for an unknown name; the camera then keeps its layer.
        if (layer >= 0) {
            view->GetGameObject().SetLayer(layer);
        }
    }
    Colorize(livery);
}

void Boat::Colorize(const BoatLivery& livery) {
    SetLiveryColor(boatRenderer, LiveryPrimary, livery.primaryColor);
    SetLiveryColor(engineRenderer, LiveryPrimary, livery.primaryColor);
    SetLiveryColor(boatRenderer, LiveryTrim, livery.trimColor);
    SetLiveryColor(engineRenderer, LiveryTrim, livery.trimColor);
}

void Boat::Colorize(Color primaryColor, Color trimColor) {
    Colorize(BoatLivery{primaryColor, trimColor});
}

// Takes no arguments so that Describe can register it as an operation; it applies the default
// livery.
void Boat::ColorizeInvoke() {
    Colorize(BoatLivery{});
}

void Boat::EnteredWaypoint(int index, bool /*checkpoint*/) {
    // Only waypoint 0 closes a lap; the others change nothing.
    if (index != 0) {
        return;
    }
    MatchComplete = true;
    ++LapCount;
}

void Boat::ResetPosition() {
    const ::Engine* motor = engine.Resolve();
    // The hull is reached through the engine component, so without one nothing is stopped.
    if (eng::Rigidbody* hull = motor != nullptr ? motor->RB.Resolve() : nullptr) {
        hull->SetVelocity(eng::Vector3::zero);
        hull->SetAngularVelocity(eng::Vector3::zero);
    }
}

// Waypoints are only told apart by tag so far; the race keeps its laps through EnteredWaypoint.
void Boat::OnTriggerEnter(eng::Collider& other) {
    [[maybe_unused]] const bool waypoint = other.GetGameObject().CompareTag("waypoint");
}

// The spawn matrix, waypoint count and zoom rate are not listed.
void Boat::Describe(eng::TypeTable<Boat>& table) {
    table.Field("boatRenderer", &Boat::boatRenderer);
    table.Field("engineRenderer", &Boat::engineRenderer);
    table.Field("engine", &Boat::engine);
    table.Field("Place", &Boat::Place);
    table.Field("LapPercentage", &Boat::LapPercentage);
    table.Field("LapCount", &Boat::LapCount);
    table.Field("MatchComplete", &Boat::MatchComplete);
    table.Field("SplitTimes", &Boat::SplitTimes);
    table.Field("cam", &Boat::cam);
    table.Field("_playerIndex", &Boat::_playerIndex);
    table.Field("debugControl", &Boat::debugControl);
    table.Operation("ColorizeInvoke", &Boat::ColorizeInvoke);
    table.Operation("ResetPosition", &Boat::ResetPosition);
}
