/*
 * Steers a rocket on each physics step by bending its velocity toward a predicted, weaving point
 * while keeping its speed. Start looks up the target's rigid body once, and FixedUpdate reads that
 * body's position and velocity to predict. Without such a body the rocket is not steered, but the
 * check for a missed target still runs. Once the target is gone, HandleNoTarget decides whether
 * the step goes on to FaceVelocity.
 */
#include "addon/vehicles/qvVWPredictionHomingRocketProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

using namespace engine;

void qvVWPredictionHomingRocketProjectile::Start() {
    qvVWRocketProjectile::Start();
    homingDelayTimer = 0.0f;
    if (const Transform* target = targetTransform.Resolve()) {
        targetRb = Ref<Rigidbody>(target->GetComponentInParent<Rigidbody>());
    }
}

void qvVWPredictionHomingRocketProjectile::FixedUpdate() {
    Rigidbody* body = _rigidbody.Resolve();
    if (IsDestroyed() || body == nullptr) {
        return;
    }
    float step = Time::fixedDeltaTime();
    // Taken before steering and put back afterwards, so homing changes the direction and not the
    // speed.
    magnitude = body->GetVelocity().magnitude();
    const Transform* target = targetTransform.Resolve();
    if (target == nullptr) {
        if (HandleNoTarget()) {
            return;
        }
        FaceVelocity();
        return;
    }
    hadTarget_ = true;
    homingDelayTimer += step;
    Transform& transform = GetTransform();
    Vector3 position = transform.GetPosition();
    float distance = Vector3::Distance(position, target->GetPosition());
    const Rigidbody* chased = targetRb.Resolve();
    if (chased != nullptr && homingDelayTimer >= homingDelay) {
        float span = predictionDistance.max - predictionDistance.min;
        // With limits 5 and 100, a distance of 52.5 gives 0.5, so an origin of 5 looks 2.5 seconds
        // ahead and an amount of 35 weaves up to 17.5 metres. The zero test avoids a division by
        // zero when the limits are equal.
        float factor = span == 0.0f ? 0.0f : Mathf::Clamp01((distance - predictionDistance.min) / span);
        predictionDistance.current = factor;
        predictionTime.current = predictionTime.origin * factor;
        standardPrediction = chased->GetPosition() + chased->GetVelocity() * predictionTime.current;
        float weave = std::cos(Time::time() * deviationSpeed);
        deviatedPrediction = standardPrediction + transform.GetRight() * weave * deviationAmount * factor;
        Vector3 heading = deviatedPrediction - position;
        float k = Mathf::Clamp01(homingSpeed * step);
        // The heading is an unnormalised offset, so a distant point pulls harder than a near one.
        // Velocity (0, 0, 50) and heading (100, 0, 0) with k 0.1 blend to (10, 0, 45), which is
        // then rescaled to length 50.
        Vector3 blended = body->GetVelocity() + (heading - body->GetVelocity()) * k;
        Vector3 direction = blended.magnitude() < 1e-5f ? Vector3::zero : blended.normalized();
        // debugMode would draw the new velocity as a cyan ray in an editor; this build draws no debug lines.
        body->SetVelocity(direction * magnitude);
    }
    Vector3 toTarget = target->GetPosition() - position;
    // A negative dot product means the target lies behind the nose; together with the short
    // distance, that counts as having flown past it.
    if (distance < targetMissDistance && Vector3::Dot(transform.GetForward(), toTarget) < 0.0f) {
        if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
            ExploreOnDemand();
            return;
        }
        // Later steps take the branch without a target, so steering ends here.
        targetTransform = {};
    }
    FaceVelocity();
}

void qvVWPredictionHomingRocketProjectile::Describe(TypeTable<qvVWPredictionHomingRocketProjectile>& table) {
    table.Base<qvVWRocketProjectile>();
    table.Field("predictionDistance", &qvVWPredictionHomingRocketProjectile::predictionDistance);
    table.Field("predictionTime", &qvVWPredictionHomingRocketProjectile::predictionTime);
    table.Field("deviationSpeed", &qvVWPredictionHomingRocketProjectile::deviationSpeed);
    table.Field("deviationAmount", &qvVWPredictionHomingRocketProjectile::deviationAmount);
    table.Field("homingDelay", &qvVWPredictionHomingRocketProjectile::homingDelay);
    table.Field("homingSpeed", &qvVWPredictionHomingRocketProjectile::homingSpeed);
}
