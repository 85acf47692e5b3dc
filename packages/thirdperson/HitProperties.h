#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/RecordCodec.h"
#include "packages/thirdperson/TagMask.h"

// What a melee swing may hurt and what stops it. A hit on an object tagged in hitDamageTags (or on a limb of such a
// character) deals the weapon's damage; a hit on hitRecoilLayer that nothing takes damage from (a wall, a
// lamp post) makes the attacker recoil. Riders set the recoil layers to none while seated. A value type: the melee
// manager's `hitProperties` field.
struct HitProperties {
    TagMask hitDamageTags{{"Enemy"}};
    engine::LayerMask hitDamageLayer{~0};  // layers the swing tests at all
    engine::LayerMask hitRecoilLayer{1};   // Default: the level's walls and props

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("hitDamageTags", self.hitDamageTags);
        fn("hitDamageLayer", self.hitDamageLayer);
        fn("hitRecoilLayer", self.hitRecoilLayer);
    }
};

template <>
struct engine::FieldCodec<HitProperties> {
    static bool Read(const Value& data, HitProperties& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a hit properties object");
    }
    static Value Write(const HitProperties& value, FieldContext& ctx) {
        return engine::record_codec::Write(value, ctx);
    }
};
