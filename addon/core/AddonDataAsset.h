#pragma once

#include "engine/core/Assets.h"
#include "engine/core/RecordCodec.h"

#include <memory>
#include <string>

// The add-on's data assets are JSON files under "<assets>/<folder>/<name>.json", one object naming the
// record's fields; references inside are asset names (templates, clips, physics materials).
namespace addon_data_asset {

// The file's top-level value, or nothing with `error` set. References read through `ctx` resolve by asset name.
[[nodiscard]] bool ReadFile(const std::string& folder, const std::string& name, engine::Value& out, std::string& error);

// A reference resolver that only knows assets, by name.
[[nodiscard]] std::unique_ptr<engine::ReferenceResolver> MakeAssetNameResolver();

// Registers a loader for T, a qvScriptableObject-like asset with ForEachField.
template <typename T>
void RegisterLoader(std::string folder) {
    engine::Assets::RegisterLoader(typeid(T), [folder](const std::string& name, std::string& error) -> engine::Object* {
        engine::Value data;
        if (!ReadFile(folder, name, data, error)) {
            return nullptr;
        }
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        std::unique_ptr<engine::ReferenceResolver> resolver = MakeAssetNameResolver();
        engine::FieldContext ctx;
        ctx.resolver = resolver.get();
        if (!engine::record_codec::ReadInPlace(data, *asset, ctx, folder + " data")) {
            error = folder + "/" + name + ".json: " + ctx.error;
            return nullptr;
        }
        return &engine::Assets::Own(std::move(asset));
    });
}

}  // namespace addon_data_asset
