/*
 * Flies a rocket after it has been created: the plain kind keeps its velocity, the homing kind
 * bends it toward targetTransform in every fixed step. That reference is the shared state: the
 * rack fills it, a flare may replace it, and a miss clears it. hadTarget_ remembers that it was
 * once set, which separates a lost target from none at all. A lost or missed target ends in
 * ExploreOnDemand or in straight flight.
 */
#include "addon/vehicles/qvVWRocketProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "packages/thirdperson/ObjectContainer.h"

using namespace engine;

namespace {

[[nodiscard]] Vector3 NormalOrZero(Vector3 v) {
    // Nearly coincident points give zero instead of a direction made of rounding noise.
    return v.magnitude() < 1e-5f ? Vector3::zero : v.normalized();
}

}  // namespace

void qvVWRocketProjectile::Start() {
    debugLife = bulletLife;
    _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
    Transform& transform = GetTransform();
    startPosition = transform.GetPosition();
    // Placed 0.1 behind the start so that the two positions differ from the beginning: at the
    // origin facing +z this is (0, 0, -0.1).
    previousPosition = startPosition - transform.GetForward() * 0.1f;
}

void qvVWRocketProjectile::FixedUpdate() {}

void qvVWRocketProjectile::OnTriggerEnter(Collider& other) {
    // The first flare wins. Once isFlareTarget is set, later flares are ignored.
    if (!IsEnabled() || isFlareTarget || !other.CompareTag(flareTag)) {
        return;
    }
    isFlareTarget = true;
    targetTransform = Ref<Transform>(&other.GetTransform());
}

void qvVWRocketProjectile::ExploreOnDemand() {
    // Keeps a rocket that has already ended from passing its damage twice.
    if (IsDestroyed()) {
        return;
    }
    damage.damageValue = maxDamage;
    damage.hitPosition = GetTransform().GetPosition();
    // Nothing was struck, so no receiver is named. With a maxDamage of 0 the event is skipped but
    // the rocket still ends.
    damage.receiver = {};
    if (damage.damageValue > 0) {
        onPassDamage.Invoke(damage);
    }
    // A trail on its own object stays behind to fade out where the rocket ended.
    for (TrailRenderer* trail : GetComponentsInChildren<TrailRenderer>(true)) {
        // A trail on the rocket's own object is left alone, since moving its transform would move
        // the whole rocket.
        if (&trail->GetGameObject() != &GetGameObject()) {
            trail->GetTransform().SetParent(&ObjectContainer::GetRoot(), true);
        }
    }
    DestroyProjectile(RaycastHit{});
}

void qvVWRocketProjectile::FaceVelocity() {
    const Rigidbody* body = _rigidbody.Resolve();
    // Uses the speed measured at the start of the homing step. A slow or resting rocket keeps its
    // rotation, as its velocity gives no dependable direction.
    if (body == nullptr || magnitude <= 1.0f) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::LookRotation(body->GetVelocity(), transform.GetUp()));
}

// True tells the fixed step that the rocket has ended and must not be turned any more.
bool qvVWRocketProjectile::HandleNoTarget() {
    // A rocket that never had a target (launched with none) flies straight; only a lost one may explode.
    if (hadTarget_ && lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
        ExploreOnDemand();
        return true;
    }
    return false;
}

void qvVWRocketProjectile::Describe(TypeTable<qvVWRocketProjectile>& table) {
    table.Base<ProjectileControl>();
    table.Field("flareTag", &qvVWRocketProjectile::flareTag);
    table.Field("targetMissDistance", &qvVWRocketProjectile::targetMissDistance);
    table.Field("lostTargetBehaviour", &qvVWRocketProjectile::lostTargetBehaviour);
    table.Field("debugMode", &qvVWRocketProjectile::debugMode);
    // The rack overwrites this in each rocket it makes, even with an empty target.
    table.Field("targetTransform", &qvVWRocketProjectile::targetTransform);
    table.Operation("ExploreOnDemand", &qvVWRocketProjectile::ExploreOnDemand);
}

void qvVWHomingRocketProjectile::Start() {
    qvVWRocketProjectile::Start();
    homingDelayTimer = 0.0f;
}

void qvVWHomingRocketProjectile::FixedUpdate() {
    Rigidbody* body = _rigidbody.Resolve();
    if (IsDestroyed() || body == nullptr) {
        return;
    }
    float step = Time::fixedDeltaTime();
    magnitude = body->GetVelocity().magnitude();
    if (const Transform* target = targetTransform.Resolve()) {
        hadTarget_ = true;
        // Only steps with a target count, and a change to a flare does not restart the delay.
        homingDelayTimer += step;
        Vector3 position = GetTransform().GetPosition();
        Vector3 toTarget = target->GetPosition() - position;
        if (homingDelayTimer >= homingDelay) {
            Vector3 desired = NormalOrZero(toTarget);
            Vector3 current = NormalOrZero(body->GetVelocity());
            // With homingSpeed 1 and a step of 0.02, k is 0.02, so the direction moves 2% of the
            // way. Scaling the normalized blend by the measured speed turns the rocket without
            // speeding it up or slowing it down.
            float k = Mathf::Clamp01(homingSpeed * step);
            body->SetVelocity((current + (desired - current) * k).normalized() * magnitude);
        }
        // The dot product is the distance to the target along the nose. A target 2 to the side and
        // 0.1 ahead gives 0.1 and counts as missed; one 4 straight ahead gives 4 and does not.
        if (toTarget.magnitude() < targetMissDistance && Vector3::Dot(GetTransform().GetForward(), toTarget) < 0.3f) {
            if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
                ExploreOnDemand();
                return;
            }
            // From the next step on there is no target and HandleNoTarget returns false for
            // KeepForward, so the rocket flies straight, at its launch speed again.
            targetTransform = {};
            body->SetVelocity(body->GetVelocity().normalized() * instantiateData.velocity);
        }
    } else if (HandleNoTarget()) {
        return;
    }
    FaceVelocity();
}

void qvVWHomingRocketProjectile::Describe(TypeTable<qvVWHomingRocketProjectile>& table) {
    table.Base<qvVWRocketProjectile>();
    table.Field("homingDelay", &qvVWHomingRocketProjectile::homingDelay);
    table.Field("homingSpeed", &qvVWHomingRocketProjectile::homingSpeed);
}
