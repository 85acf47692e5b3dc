#pragma once

#include "engine/core/RecordCodec.h"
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

    // What scene data sets on a dealer's damage template; who hit whom is filled in per hit.
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("damageValue", self.damageValue);
        fn("activeRagdoll", self.activeRagdoll);
        fn("ignoreReaction", self.ignoreReaction);
        fn("damageType", self.damageType);
    }
};

template <>
struct engine::FieldCodec<DamageRecord> {
    static bool Read(const Value& data, DamageRecord& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a damage object");
    }
    static Value Write(const DamageRecord& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
