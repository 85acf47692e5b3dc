#pragma once

#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "packages/thirdperson/Item.h"

#include <string>
#include <utility>

namespace engine {
class GameObject;
}

// The wave spawner's settings enumerations and data records, filled in the scene data.

enum class vPositionType { Manual = 0, Automatic = 1, MultipleZones = 2, TerrainBiome = 3 };
enum class vSpawnerType { ContinuousSpawner = 0, WavesSpawner = 1 };
enum class vTypeSpawner { FSM_AI = 0, Inventory_Item = 1 };
enum class vGenerationSystem { Object_Pooling = 0, Instantiate_All_Objects = 1 };
enum class vPlacingSetting { UseMinimumThresholdOnly = 0, UseMaximumThresholdOnly = 1, UseAllMapHeight = 2 };

// A template with its drop rate; in the spawned lists, a live instance with its template's drop rate.
struct vFsmAI {
    engine::Ref<engine::GameObject> AIPrefab;
    int dropRate = 0;

    vFsmAI() = default;
    vFsmAI(engine::Ref<engine::GameObject> prefab, int rate) : AIPrefab(prefab), dropRate(rate) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("AIPrefab", self.AIPrefab);
        fn("dropRate", self.dropRate);
    }
};

// A boss template and how many of it a spawn makes.
struct vBoss {
    engine::Ref<engine::GameObject> AIPrefab;
    int Amount = 0;

    vBoss() = default;
    vBoss(engine::Ref<engine::GameObject> prefab, int amount) : AIPrefab(prefab), Amount(amount) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("AIPrefab", self.AIPrefab);
        fn("Amount", self.Amount);
    }
};

// One loot entry (or, for item spawners, one item to place). dropRate is a fraction for loot (below 1 may
// drop, 0 never) and a whole number for the drop-rate pick.
struct vLootType {
    Item item;
    int min = 1;
    int max = 1;
    int dropRate = 100;

    vLootType() = default;
    explicit vLootType(Item entry) : item(std::move(entry)) {}

    template <typename Self, typename Fn>
    static void ForEachField(Self& self, Fn&& fn) {
        fn("item", self.item);
        fn("min", self.min);
        fn("max", self.max);
        fn("dropRate", self.dropRate);
    }
};

template <>
struct engine::FieldCodec<vFsmAI> {
    static bool Read(const Value& data, vFsmAI& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a spawn template object");
    }
    static Value Write(const vFsmAI& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};

template <>
struct engine::FieldCodec<vBoss> {
    static bool Read(const Value& data, vBoss& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a boss object");
    }
    static Value Write(const vBoss& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};

template <>
struct engine::FieldCodec<vLootType> {
    static bool Read(const Value& data, vLootType& out, FieldContext& ctx) {
        return engine::record_codec::Read(data, out, ctx, "a loot entry object");
    }
    static Value Write(const vLootType& value, FieldContext& ctx) { return engine::record_codec::Write(value, ctx); }
};
