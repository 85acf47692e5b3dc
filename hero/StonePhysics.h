#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

class vHealthController;

// The contact reactions of a thrown or dropped stone (and of the dummy cars, which carry one too): a traffic car
// it strikes blows up, another body tagged as a car is pushed away and removed, an enemy takes the hero's
// 200-point damage. Lives on the stone template's root beside its rigid body.
class StonePhysics final : public engine::Behaviour {
public:
    static constexpr int kEnemyDamage = 200;
    static constexpr float kStoneLifetime = 3.0f;       // seconds after the first contact or a drop
    static constexpr float kStruckBodyLifetime = 2.0f;  // seconds a pushed non-traffic body stays

    float throwForce = 10.0f;   // scale of the push given to a struck body that is no traffic car
    bool hasHitObject = false;  // the first-contact reaction has run
    bool hasHitCar = false;     // the repeat-contact car reaction has run
    DamageRecord damage;        // scene data only

    // Destroys the stone kStoneLifetime seconds from now.
    void DestroyStone();
    // Lowers the health by `amount` points.
    void DealDamage(vHealthController& health, float amount) const;
    void ApplyDamage(vHealthController& health, DamageRecord record) const;

    static void Describe(engine::TypeTable<StonePhysics>& table);

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void CarReaction(engine::Collider& collider);
    void EnemyReaction(engine::Collider& collider);
};
