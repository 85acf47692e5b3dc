#pragma once

#include "packages/thirdperson/ProjectileControl.h"

#include <string>

namespace engine {
class Collider;
}

// What a homing rocket does when it loses or misses its target: fly on straight, or explode where it is.
enum class VWRocketLostTargetBehaviour { KeepForward = 0, Explosion = 1 };

// The straight rocket, and what every rocket shares: a target (handed over by its rack), decoy flares that take
// the target over, exploding on demand, and what to do once the target is lost or missed. Steering, when a kind
// has any, runs in the fixed step; the projectile control keeps doing the hit tests, damage and lifetime.
class qvVWRocketProjectile : public ProjectileControl {
public:
    std::string flareTag = "Flare";
    float targetMissDistance = 5.0f;  // within this a rocket that is past its target has missed it
    VWRocketLostTargetBehaviour lostTargetBehaviour = VWRocketLostTargetBehaviour::KeepForward;
    bool debugMode = false;
    engine::Ref<engine::Transform> targetTransform;
    bool isInitializedDirection = false;
    float magnitude = 0.0f;  // speed, measured each fixed step by the homing kinds
    bool isFlareTarget = false;

    // Explodes where the rocket is now: its full damage passed on, its end raised, the rocket destroyed.
    virtual void ExploreOnDemand();

    static void Describe(engine::TypeTable<qvVWRocketProjectile>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Turns the rocket to fly along its velocity (when it moves faster than 1 m/s).
    void FaceVelocity();
    // What a rocket that has no target does: explodes (true) when it had one and the behaviour says so.
    bool HandleNoTarget();

    bool hadTarget_ = false;  // a target was set at some step of this flight
};

// Turns its flight direction toward the target's current position, homingSpeed of the way per second.
class qvVWHomingRocketProjectile : public qvVWRocketProjectile {
public:
    float homingDelay = 0.3f;  // seconds before steering starts
    float homingSpeed = 1.0f;
    float homingDelayTimer = 0.0f;

    static void Describe(engine::TypeTable<qvVWHomingRocketProjectile>& table);

protected:
    void Start() override;
    void FixedUpdate() override;
};
