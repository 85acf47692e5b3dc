/*
 * Flies a projectile and resolves its single hit. Start records where the flight began; each
 * Update then casts along the stretch covered since the previous one, and the first accepted hit
 * goes to OnHit, which applies push and damage. A hit and an expired lifetime both end in
 * DestroyProjectile, which acts only once.
 */
#include "packages/thirdperson/ProjectileControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/thirdperson/DamageDelivery.h"

#include <algorithm>

using namespace engine;

void ProjectileControl::Start() {
    // The countdown runs on debugLife, so bulletLife keeps its configured value.
    debugLife = bulletLife;
    _rigidbody = GetGameObject().GetComponent<Rigidbody>();
    // Stays fixed for the whole flight, as the distance that sets the damage is measured from
    // here.
    startPosition = GetTransform().GetPosition();
    previousPosition = startPosition;
}

// Each frame covers every fixed step since the last one, so the segment spans all of this frame's flight.
void ProjectileControl::Update() {
    if (destroyed_) {
        return;
    }
    if (!_rigidbody) {
        // Without a body the projectile flies itself, straight along its launch data.
        Transform& transform = GetTransform();
        transform.SetPosition(transform.GetPosition() +
                              instantiateData.dir * (instantiateData.velocity * Time::deltaTime()));
    }
    Vector3 current = GetTransform().GetPosition();
    // Casting along the path instead of testing the end point keeps fast shots from skipping thin
    // walls: at 100 meters per second a frame of 0.02 seconds covers 2 meters.
    if (std::optional<RaycastHit> hit = CastBetween(previousPosition, current)) {
        OnHit(*hit);
        return;
    }
    // Moved on only after a miss, because OnHit derives the flight direction from the old value.
    previousPosition = current;
    debugLife -= Time::deltaTime();
    if (debugLife <= 0.0f) {
        // The default hit tells listeners that the projectile ran out of time without striking
        // anything.
        DestroyProjectile(RaycastHit{});
    }
}

int ProjectileControl::DamageAtDistance(float distance) const {
    if (!damageByDistance) {
        return maxDamage;
    }
    // Damage falls from maxDamage at minDamageDistance to minDamage at maxDamageDistance. With 50
    // and 10 points over 10 to 50 meters, a hit at 30 meters has t = 0.5 and does 30.
    float t = Mathf::InverseLerp(minDamageDistance, maxDamageDistance, distance);
    return static_cast<int>(Mathf::Lerp(static_cast<float>(maxDamage), static_cast<float>(minDamage), t));
}

std::optional<RaycastHit> ProjectileControl::CastBetween(Vector3 from, Vector3 to) const {
    Vector3 segment = to - from;
    float length = segment.magnitude();
    // A projectile that has hardly moved has no usable direction, and dividing by a zero length
    // would spoil the ray.
    if (length <= 1e-5f) {
        return std::nullopt;
    }
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(Ray(from, segment / length), length, hitLayer, QueryTriggerInteraction::Ignore);
    // Refused hits are passed over rather than ending the search, so the shooter's own collider
    // does not shield what lies behind it.
    auto nearest = std::find_if(hits.begin(), hits.end(), [this](const RaycastHit& hit) { return CanHit(hit); });
    if (nearest == hits.end()) {
        return std::nullopt;
    }
    return *nearest;
}

bool ProjectileControl::CanHit(const RaycastHit& hit) const {
    const Collider* collider = hit.collider.Resolve();
    if (collider == nullptr) {
        return false;
    }
    const GameObject& object = collider->GetGameObject();
    if (const Transform* shooter = shooterTransform.Resolve()) {
        // Keeps a shot from striking the character that fired it; with no shooter set, only the
        // ignored tags filter hits.
        if (object.GetTransform().IsChildOf(*shooter)) {
            return false;
        }
    }
    return !ignoreTags.Contains(object.GetTag());
}

void ProjectileControl::OnHit(const RaycastHit& hit) {
    GetTransform().SetPosition(hit.point);
    onCastCollider.Invoke(hit);

    Vector3 flight = hit.point - previousPosition;
    // A hit right at the segment's start leaves no flight to normalize, so the object's facing
    // stands in.
    Vector3 direction = flight.sqrMagnitude() > 1e-10f ? flight.normalized() : GetTransform().GetForward();
    damage.damageValue = DamageAtDistance(Vector3::Distance(startPosition, hit.point));
    damage.hitPosition = hit.point;
    if (Rigidbody* body = hit.rigidbody.Resolve(); body != nullptr && !body->IsKinematic()) {
        // The push grows with the damage at this distance: 20 points at a multiplier of 0.5 give
        // an impulse of 10.
        body->AddForceAtPosition(direction * (static_cast<float>(damage.damageValue) * forceMultiplier), hit.point,
                                 ForceMode::Impulse);
    }
    // A hit worth no points skips both the delivery and onPassDamage, yet the projectile still
    // ends here.
    if (damage.damageValue > 0) {
        if (const Collider* collider = hit.collider.Resolve()) {
            DamageDelivery::ApplyDamage(collider->GetGameObject(), damage);
        }
        onPassDamage.Invoke(damage);
    }
    DestroyProjectile(hit);
}

void ProjectileControl::DestroyProjectile(const RaycastHit& hit) {
    if (destroyed_) {
        return;
    }
    // Set before the event, so a listener that leads back here returns at once, and Update does
    // nothing more.
    destroyed_ = true;
    if (Rigidbody* body = _rigidbody.Resolve()) {
        body->SetVelocity(Vector3::zero);
    }
    onDestroyProjectile.Invoke(hit);
    Object::Destroy(Ref<Object>(&GetGameObject()));
}

void ProjectileControl::Describe(TypeTable<ProjectileControl>& table) {
    table.Field("damage", &ProjectileControl::damage);
    table.Field("forceMultiplier", &ProjectileControl::forceMultiplier);
    table.Field("maxDamage", &ProjectileControl::maxDamage);
    table.Field("minDamage", &ProjectileControl::minDamage);
    table.Field("damageByDistance", &ProjectileControl::damageByDistance);
    table.Field("minDamageDistance", &ProjectileControl::minDamageDistance);
    table.Field("maxDamageDistance", &ProjectileControl::maxDamageDistance);
    table.Field("bulletLife", &ProjectileControl::bulletLife);
    table.Field("hitLayer", &ProjectileControl::hitLayer);
    table.Field("ignoreTags", &ProjectileControl::ignoreTags);
    table.Field("shooterTransform", &ProjectileControl::shooterTransform);
    table.Field("instantiateData", &ProjectileControl::instantiateData);
}
