#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrafficVehicle;

// What the hero's powers, limb hits and stones share when a traffic car meets them: the car is blown up where it
// stands, or swapped for its physics dummy (its TrafficCarSpawner::DummyCar) and taken out of traffic.
class TrafficCarWreck final {
public:
    TrafficCarWreck() = delete;

    // Makes the wreck explosion of `wreckOwner` (its qvVWDeadExplosion::explosionFx) at `pose`, switched on.
    // nullptr when it has none; the scene owns the explosion.
    static engine::GameObject* SpawnExplosion(const engine::GameObject& wreckOwner, const engine::Transform& pose);
    // The car's dummy's explosion at the car's pose, its outline off, the car out of traffic. Returns the
    // explosion, or nullptr when the car names no dummy or the dummy no explosion (the car still leaves traffic).
    static engine::GameObject* BlowUp(TrafficVehicle& vehicle);
    // A copy of the car's dummy at the car's pose, switched on, and the car out of traffic. nullptr, with the car
    // left as it is, when it names no dummy (a warning) or has already left traffic this frame (quietly).
    static engine::GameObject* SwapForDummy(TrafficVehicle& vehicle);
    // The outline highlight on `object` (none is fine).
    static void SetOutline(engine::GameObject* object, bool on);
};
