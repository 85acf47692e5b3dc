#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

// A boat's outboard engine: engine and water sounds, and thrust and steering that only bite while the engine
// point is in the water (the plane y = 0). Lives on the boat's engine mesh; Boat hands it the hull's body.
class Engine final : public engine::Behaviour {
public:
    static constexpr float kWaterHeight = 0.0f;
    static constexpr float kInWaterMargin = -0.1f;  // the engine point may sit up to 0.1 m above the water

    engine::Ref<engine::Rigidbody> RB;  // the hull's body
    float VelocityMag = 0.0f;           // squared speed of RB, m^2/s^2, each fixed step
    engine::Ref<engine::AudioSource> engineSound;
    engine::Ref<engine::AudioSource> waterSound;
    float steeringTorque = 5.0f;
    float horsePower = 18.0f;  // thrust acceleration at full throttle
    // The engine point's world position: one element while the engine is enabled, empty while it is not.
    std::vector<engine::Vector3> _point;
    engine::Vector3 _heights;  // water height at the engine point; nothing updates it, so the water stays at 0
    engine::Vector3 _normals;
    int _guid = 0;
    float _yHeight = 0.0f;           // water height minus engine-point height
    engine::Vector3 enginePosition;  // the engine point in this object's frame
    engine::Vector3 _engineDir;
    float _turnVel = 0.0f;
    float _currentAngle = 0.0f;  // degrees of the engine mesh's yaw

    // Thrust along the flattened hull forward, throttle clamped to 0..1; lifts the bow.
    void Accelerate(float modifier);
    // Turn and lean the hull (modifier -1..1) and swing the engine mesh; the mesh swings also out of the water.
    void Turn(float modifier);

    [[nodiscard]] bool IsInWater() const { return _yHeight > kInWaterMargin; }

    static void Describe(engine::TypeTable<Engine>& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void StartAtRandomTime(const engine::Ref<engine::AudioSource>& sound) const;
};
