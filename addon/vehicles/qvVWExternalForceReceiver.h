#pragma once

#include "addon/core/qvBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"

// Lets weapons push a body that is normally held in check (a parked vehicle, a crate): the damage dealers hand
// their push to it instead of pushing the body themselves. It frees the body for a while, lets the push act,
// then eases the body upright and gives it back its own settings. Lives on the object with the rigid body;
// removes itself at start when there is none.
class qvVWExternalForceReceiver final : public qvBehaviour {
public:
    float externalForceDuration = 1.5f;        // seconds the body stays free after a push
    float resetDuration = 2.0f;                // seconds of settling after that
    float resetRotationSpeedModifier = 0.15f;  // factor of the upright-settling interpolation
    bool debugMode = false;
    bool isAvailable = false;
    engine::Ref<engine::Rigidbody> rb;
    float forceTimer = 0.0f;
    engine::RoutineHandle forceCoroutine;
    engine::RoutineHandle resetCoroutine;
    float originMass = 0.0f;
    float originDrag = 0.0f;
    float originAngularDrag = 0.0f;
    bool originUseGravity = false;
    bool originKinematic = false;
    engine::RigidbodyInterpolation originInterpolate = engine::RigidbodyInterpolation::None;
    engine::RigidbodyConstraints originConstraints = engine::RigidbodyConstraints::None;

    [[nodiscard]] bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }
    [[nodiscard]] bool UnderExternalForce() const { return forceCoroutine.IsRunning(); }
    [[nodiscard]] bool UnderResetPositioning() const { return resetCoroutine.IsRunning(); }

    // Frees the body for a push the caller applies itself. `mass` above 0 becomes the body's mass meanwhile.
    void SetExternalForce(float mass);
    // Frees the body and pushes it with an explosion force at `point`.
    void SetExplosionForce(float mass, float force, engine::Vector3 point, float forceDistance, float upwardsModifier,
                           engine::ForceMode forceMode);
    engine::Routine UpdateExternalForce(float forceDuration);
    engine::Routine ResetPosition();
    // backup: copies the body's settings into the origin fields; otherwise writes them back.
    void SetRigidbodyProperty(bool backup);
    void StopResetPosition();

    static void Describe(engine::TypeTable<qvVWExternalForceReceiver>& table);

protected:
    void Start() override;

private:
    engine::Routine FindBodyRoutine();
    // True when the push went through: the body is free and its push routine runs.
    bool FreeBody(float mass);
};
