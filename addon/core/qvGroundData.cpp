/*
 * Finds ground entries by index, with a fallback for bad indices, and connects the table to asset
 * loading and scene data.
 */
#include "addon/core/qvGroundData.h"

#include "addon/core/AddonDataAsset.h"
#include "addon/core/qvSkidmark.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicMaterial.h"

// The result points into the vector, so it must not be kept across a change to groundFrictions.
const qvGroundData::GroundFrictions* qvGroundData::GetEntry(int index) const {
    if (groundFrictions.empty()) {
        return nullptr;
    }
    // The sign is tested before the cast, because a negative int would turn into a huge unsigned
    // value. With three entries, 2 gives the last one, while -1 and 3 both give entry 0.
    if (index < 0 || static_cast<std::size_t>(index) >= groundFrictions.size()) {
        return &groundFrictions.front();
    }
    return &groundFrictions[static_cast<std::size_t>(index)];
}

void qvGroundData::RegisterAssetLoader() {
    addon_data_asset::RegisterLoader<qvGroundData>("GroundData");
}

bool engine::FieldCodec<qvGroundData::GroundFrictions>::Read(const Value& data, qvGroundData::GroundFrictions& out,
                                                             FieldContext& ctx) {
    return record_codec::Read(data, out, ctx, "a ground entry object");
}

engine::Value engine::FieldCodec<qvGroundData::GroundFrictions>::Write(const qvGroundData::GroundFrictions& value,
                                                                       FieldContext& ctx) {
    return record_codec::Write(value, ctx);
}
