#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Transform;
}

// One hit: how much health it takes, who dealt it, and how the receiver should react. A plain value, copied
// from the dealer to the receiver's TakeDamage; nobody keeps it.
struct DamageRecord {
    int damageValue = 15;
    engine::Ref<engine::Transform> sender;    // who hit; may be empty (falls, explosions)
    engine::Ref<engine::Transform> receiver;  // filled in by the receiver
    engine::Vector3 hitPosition;              // world point of the hit, zero when unknown
    bool activeRagdoll = false;               // ask the receiver to go ragdoll
    bool ignoreReaction = false;              // take the health without playing a hit reaction
    std::string damageType;

    DamageRecord() = default;
    explicit DamageRecord(int value) : damageValue(value) {}
};
