#pragma once

#include "addon/core/qvFloatMinMax.h"
#include "addon/core/qvQIXBoxCast.h"
#include "addon/vehicles/qvVWDealDamage.h"
#include "engine/core/Event.h"

namespace engine {
struct Collision;
}

// Ramming: a moving body that damages what it hits hard enough, found by a box cast ahead of it every fixed
// step or by its collision contacts, and throws the body it hit. Lives on the moving body; works once its start
// routine has found the rigid body.
class qvVWDealPhysicalDamage final : public qvVWDealDamage {
public:
    float targetMass = 50.0f;      // passed to force receivers
    float upwardsModifier = 1.0f;  // upward speed added to a thrown body
    DealTriggerType dealTriggerType = DealTriggerType::Raycast;
    qvQIXBoxCast dealCaster;
    bool damageByVelocity = true;
    qvFloatMinMax damageVelocity{8.0f, 20.0f, 0.0f};  // min: slowest hit that counts; max: full damage and top throw
    engine::Event<engine::Ref<engine::GameObject>> OnHit;

    void ApplyPhysicalDamage(engine::GameObject* target, float hitVelocity, engine::Vector3 hitPoint,
                             engine::Vector3 forceDirection);
    // The throw alone, without damage.
    void ApplyForce(float velocityMagnitude, engine::GameObject& target, engine::Vector3 hitPoint,
                    engine::Vector3 forceDirection);

    static void Describe(engine::TypeTable<qvVWDealPhysicalDamage>& table);

protected:
    engine::Routine StartUpRoutine() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    [[nodiscard]] float OwnSpeed() const;
    void Throw(float velocityMagnitude, engine::GameObject& target, engine::Vector3 forceDirection);
};
