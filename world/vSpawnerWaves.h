/*
 * Plain records for one wave and one spawn zone, each with a ForEachField walk that pairs its
 * fields with text keys. The FieldCodec specialisations hand whole records to
 * engine::record_codec, which turns them from and into a Value. vZonePosition::CopySettings later
 * takes a zone's group, radius and spawn limit from its vSpanerZone. A new field needs its own
 * line in ForEachField, or code that walks the record will not meet it.
 */
#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/vGroupAI.h"

#include <string>
#include <utility>

// The wave spawner's wave and zone records, filled in the scene data.

// One wave. NumWave and Name are for the editor only.
struct vWave {
    int NumWave = 0;
    std::string Name;
    bool UseDifferentMaxSpawn = false;
    bool KillAllAiByKillingTheBoss = false;
    int ZoneMaxSpawn = 1;
    engine::Ref<vGroupAI> AIPrefab;

    vWave() = default;
    // Has no parameter for KillAllAiByKillingTheBoss, which stays false until it is assigned
    // separately.
    vWave(int number, std::string name, bool useDifferentMaxSpawn, int zoneMaxSpawn, engine::Ref<vGroupAI> group)
        : NumWave(number), Name(std::move(name)), UseDifferentMaxSpawn(useDifferentMaxSpawn),
          ZoneMaxSpawn(zoneMaxSpawn), AIPrefab(group) {}

    // Self is deduced, so one walk serves both directions: a const record hands fn const
    // references, a mutable one hands it references it can fill.
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("NumWave", self.NumWave);
        fn("Name", self.Name);
        fn("UseDifferentMaxSpawn", self.UseDifferentMaxSpawn);
        fn("KillAllAiByKillingTheBoss", self.KillAllAiByKillingTheBoss);
        fn("ZoneMaxSpawn", self.ZoneMaxSpawn);
        fn("AIPrefab", self.AIPrefab);
    }
};

// One spawn zone of a MultipleZones spawner. NameArea is for the editor only.
struct vSpanerZone {  // spelling fixed by design
    std::string NameArea;
    engine::Ref<engine::Transform> TransfornZonePositionSpawn;  // spelling fixed by design
    float ZoneRadius = 15.0f;                                   // meters
    bool UseDifferentMaxSpawn = false;
    // Counts only when UseDifferentMaxSpawn is true. With 3 here and 8 on the spawner, the zone's
    // limit is 3 when the flag is set and 8 when it is not.
    int ZoneMaxSpawn = 1;
    engine::Ref<vGroupAI> AIPrefab;
    bool DeactivateGeneratorKillingBossZone = false;

    vSpanerZone() = default;
    vSpanerZone(std::string name, engine::Ref<engine::Transform> zone, float radius, bool useDifferentMaxSpawn,
                int zoneMaxSpawn, engine::Ref<vGroupAI> group, bool deactivateKillingBoss)
        : NameArea(std::move(name)), TransfornZonePositionSpawn(zone), ZoneRadius(radius),
          UseDifferentMaxSpawn(useDifferentMaxSpawn), ZoneMaxSpawn(zoneMaxSpawn), AIPrefab(group),
          DeactivateGeneratorKillingBossZone(deactivateKillingBoss) {}

    // The keys follow the member spelling letter for letter. They are plain strings, so renaming a
    // member does not change its key.
    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("NameArea", self.NameArea);
        fn("TransfornZonePositionSpawn", self.TransfornZonePositionSpawn);
        fn("ZoneRadius", self.ZoneRadius);
        fn("UseDifferentMaxSpawn", self.UseDifferentMaxSpawn);
        fn("ZoneMaxSpawn", self.ZoneMaxSpawn);
        fn("AIPrefab", self.AIPrefab);
        fn("DeactivateGeneratorKillingBossZone", self.DeactivateGeneratorKillingBossZone);
    }
};

template <>
struct engine::FieldCodec<vWave> {
    static bool Read(const Value& data, vWave& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a wave object");
    }
    static Value Write(const vWave& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};

template <>
struct engine::FieldCodec<vSpanerZone> {
    static bool Read(const Value& data, vSpanerZone& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a spawn zone object");
    }
    static Value Write(const vSpanerZone& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
