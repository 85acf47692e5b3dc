/*
 * Lets a body that is normally held by its own settings be thrown for a while and then put back. A
 * push saves the body's settings, frees it, and starts a timed routine; when that ends, a second
 * routine slows the body, turns it upright and restores the settings. A new push is refused while
 * the first routine runs, but accepted during the second, which it cancels. The two coroutine
 * handles carry this state, so each routine clears its own handle when it finishes.
 */
#include "addon/vehicles/qvVWExternalForceReceiver.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Keeps the heading and drops pitch and roll: angles of (30, 90, 10) become (0, 90, 0).
[[nodiscard]] Quaternion UprightKeepingYaw(const Transform& transform) {
    return Quaternion::Euler(0.0f, transform.GetEulerAngles().y, 0.0f);
}

}  // namespace

void qvVWExternalForceReceiver::Start() {
    StartRoutine(FindBodyRoutine());
}

Routine qvVWExternalForceReceiver::FindBodyRoutine() {
    co_await WaitEndOfFrame();
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body == nullptr) {
        // With no body to push the component has no work, so it removes itself; availability is
        // never set on this path.
        Object::Destroy(Ref<Object>(this));
        co_return;
    }
    rb = Ref<Rigidbody>(body);
    forceCoroutine = {};
    // Set last, because FreeBody refuses pushes until rb is ready and this flag is on.
    SetIsAvailable(true);
}

// Applies no force itself. It only frees the body for the set time; the caller provides the
// motion.
void qvVWExternalForceReceiver::SetExternalForce(float mass) {
    if (FreeBody(mass)) {
        forceCoroutine = StartRoutine(UpdateExternalForce(externalForceDuration));
    }
}

void qvVWExternalForceReceiver::SetExplosionForce(float mass, float force, Vector3 point, float forceDistance,
                                                  float upwardsModifier, ForceMode forceMode) {
    if (!FreeBody(mass)) {
        return;
    }
    // The push must follow FreeBody, since a kinematic body does not respond to forces. FreeBody
    // has also just confirmed that rb resolves.
    rb->AddExplosionForce(force, point, forceDistance, upwardsModifier, forceMode);
    forceCoroutine = StartRoutine(UpdateExternalForce(externalForceDuration));
}

bool qvVWExternalForceReceiver::FreeBody(float mass) {
    Rigidbody* body = rb.Resolve();
    if (!IsAvailable() || body == nullptr || UnderExternalForce()) {
        return false;
    }
    // While settling the body still wears the free settings of the last push: the originals stay saved.
    bool idle = !UnderResetPositioning();
    // Saving again during settling would record the temporary values. A body of mass 1500 pushed
    // at mass 50 would then have 50 saved as its original and never get 1500 back.
    if (idle) {
        SetRigidbodyProperty(true);
    }
    // A mass of 0 or less means the body keeps the mass it has.
    if (mass > 0.0f) {
        body->SetMass(mass);
    }
    body->SetDrag(1.0f);
    body->SetAngularDrag(4.0f);
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    body->SetInterpolation(RigidbodyInterpolation::None);
    if (idle) {
        originConstraints = body->GetConstraints();
    }
    body->SetConstraints(RigidbodyConstraints::None);
    return true;
}

// True saves the settings, false writes them back. The two lists must stay matched: a setting
// changed in FreeBody but missing from either one would not be restored properly.
void qvVWExternalForceReceiver::SetRigidbodyProperty(bool backup) {
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }
    if (backup) {
        originMass = body->GetMass();
        originDrag = body->GetDrag();
        originAngularDrag = body->GetAngularDrag();
        originUseGravity = body->GetUseGravity();
        originKinematic = body->IsKinematic();
        originInterpolate = body->GetInterpolation();
        originConstraints = body->GetConstraints();
        return;
    }
    body->SetMass(originMass);
    body->SetDrag(originDrag);
    body->SetAngularDrag(originAngularDrag);
    body->SetUseGravity(originUseGravity);
    body->SetIsKinematic(originKinematic);
    body->SetInterpolation(originInterpolate);
    body->SetConstraints(originConstraints);
}

Routine qvVWExternalForceReceiver::UpdateExternalForce(float forceDuration) {
    // Settling left over from the previous push is stopped first; otherwise it would brake the
    // body and restore its settings in the middle of the new throw.
    if (UnderResetPositioning()) {
        StopRoutine(resetCoroutine);
        resetCoroutine = {};
    }
    co_await WaitSeconds(forceDuration);
    if (!UnderResetPositioning()) {
        resetCoroutine = StartRoutine(ResetPosition());
    }
    // Clearing the handle lets FreeBody accept pushes again, even while the body is settling.
    forceCoroutine = {};
}

Routine qvVWExternalForceReceiver::ResetPosition() {
    float timer = 0.0f;
    // A resetDuration of 0 skips the loop, so there is no division by zero and the restore happens
    // at once.
    while (timer < resetDuration) {
        // Grows from 0 toward 1: with a duration of 2, it is 0.5 after one second. Each frame
        // blends from the current value, not from the starting one, so the braking builds up
        // gently and then takes hold quickly.
        float step = Mathf::Clamp01(timer / resetDuration);
        if (Rigidbody* body = rb.Resolve()) {
            body->SetVelocity(Vector3::Lerp(body->GetVelocity(), Vector3::zero, step));
            body->SetAngularVelocity(Vector3::Lerp(body->GetAngularVelocity(), Vector3::zero, step));
        }
        Transform& transform = GetTransform();
        transform.SetRotation(
            Quaternion::Lerp(transform.GetRotation(), UprightKeepingYaw(transform), step * resetRotationSpeedModifier));
        timer += Time::deltaTime();
        if (debugMode) {
            Vector3 euler = transform.GetEulerAngles();
            Debug::Log("Step[{}], eulerAngles[({}, {}, {})]", step, euler.x, euler.y, euler.z);
        }
        co_await WaitNextFrame();
    }
    SetRigidbodyProperty(false);
    // The blend in the loop need not reach its goal exactly, so the rotation is set fully upright
    // here.
    GetTransform().SetRotation(UprightKeepingYaw(GetTransform()));
    resetCoroutine = {};
}

// Cuts the settling short where it stands: the body keeps the rotation and settings it has at that
// moment.
void qvVWExternalForceReceiver::StopResetPosition() {
    if (!resetCoroutine.IsNull()) {
        StopRoutine(resetCoroutine);
    }
    resetCoroutine = {};
}

void qvVWExternalForceReceiver::Describe(TypeTable<qvVWExternalForceReceiver>& table) {
    table.Base<qvBehaviour>();
    table.Field("externalForceDuration", &qvVWExternalForceReceiver::externalForceDuration);
    table.Field("resetDuration", &qvVWExternalForceReceiver::resetDuration);
    table.Field("resetRotationSpeedModifier", &qvVWExternalForceReceiver::resetRotationSpeedModifier);
    table.Field("debugMode", &qvVWExternalForceReceiver::debugMode);
    table.Field("forceTimer", &qvVWExternalForceReceiver::forceTimer);
    table.Operation("SetExternalForce", &qvVWExternalForceReceiver::SetExternalForce);
    table.Operation("StopResetPosition", &qvVWExternalForceReceiver::StopResetPosition);
}
