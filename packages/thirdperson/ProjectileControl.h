#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/TagMask.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

// How a projectile was sent off: the point aimed at, the unit direction it left in and its speed in meters per
// second. Written by the weapon that spawned it; a plain value.
struct ProjectileInstantiateData {
    engine::Vector3 aimPosition;
    engine::Vector3 dir;
    float velocity = 0.0f;

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("aimPosition", self.aimPosition);
        fn("dir", self.dir);
        fn("velocity", self.velocity);
    }
};

template <>
struct engine::FieldCodec<ProjectileInstantiateData> {
    static bool Read(const Value& data, ProjectileInstantiateData& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a projectile launch object");
    }
    static Value Write(const ProjectileInstantiateData& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};

// A projectile in flight: every frame it tests the segment between where it was and where it is now, so a fast
// shot that crosses a thin wall between two frames still hits it; on a hit it deals its damage (less with
// distance when asked), pushes the body it hit and is destroyed; unhit, it is destroyed at the end of its life.
// Lives on the projectile template, whose rigid body the weapon sends off (without one it flies itself, straight
// along its launch data); the projectile needs no solid collider.
class ProjectileControl : public engine::Behaviour {
public:
    DamageRecord damage;           // the hit's record; the value is worked out at the hit
    float forceMultiplier = 1.0f;  // impulse per point of damage, along the flight
    int maxDamage = 15;            // damage up to minDamageDistance
    int minDamage = 5;             // damage from maxDamageDistance on
    bool damageByDistance = true;
    float minDamageDistance = 8.0f;  // meters from the start position
    float maxDamageDistance = 50.0f;
    float bulletLife = 3.0f;  // seconds in flight before it is destroyed unhit
    engine::LayerMask hitLayer{1};
    TagMask ignoreTags;  // colliders on objects with these tags are flown through

    // Set by the weapon before the projectile's first frame.
    engine::Ref<engine::Transform> shooterTransform;  // never hit: the shooter and its children
    engine::Vector3 startPosition;
    engine::Vector3 previousPosition;
    ProjectileInstantiateData instantiateData;

    // State.
    float debugLife = 0.0f;  // seconds of life left
    engine::Ref<engine::Rigidbody> _rigidbody;

    engine::Event<DamageRecord> onPassDamage;               // the damage of a hit, after it was dealt
    engine::Event<engine::RaycastHit> onCastCollider;       // anything hit, before the damage
    engine::Event<engine::RaycastHit> onDestroyProjectile;  // the hit, or an empty record when its life ran out

    // The damage a hit `distance` meters from the start position deals.
    [[nodiscard]] int DamageAtDistance(float distance) const;

    static void Describe(engine::TypeTable<ProjectileControl>& table);

protected:
    void Start() override;
    void Update() override;

    // The nearest collider on the way from `from` to `to` that this projectile can hit.
    [[nodiscard]] std::optional<engine::RaycastHit> CastBetween(engine::Vector3 from, engine::Vector3 to) const;
    virtual void OnHit(const engine::RaycastHit& hit);
    // Ends the flight: the body stopped, onDestroyProjectile raised with `hit`, the object destroyed. Once only.
    void DestroyProjectile(const engine::RaycastHit& hit);
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

private:
    [[nodiscard]] bool CanHit(const engine::RaycastHit& hit) const;
    bool destroyed_ = false;
};
