#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/DamageRecord.h"
#include "packages/thirdperson/TagMask.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

// A hazard that hurts what touches it: live wires, shock pads, spinning blades. Whatever enters its trigger (or
// hits its collider) and can take damage gets `damage` through DamageDelivery, at most once per `cooldown` seconds,
// so a character knocked down on it is not hit again as it stands up. Lives on the hazard's object with a
// collider.
class ContactDamage final : public engine::Behaviour {
public:
    DamageRecord damage{10};
    TagMask targetTags;     // the tags hurt; empty hurts everything that can take damage
    float cooldown = 5.0f;  // seconds before the same object can be hurt again

    static void Describe(engine::TypeTable<ContactDamage>& table);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Touch(engine::GameObject& other);

    std::vector<std::pair<engine::Ref<engine::GameObject>, double>> lastHits_;  // object, game time of its hit
};
