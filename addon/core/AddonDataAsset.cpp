/*
 * Reads a data asset's JSON file and turns the names inside it into engine objects. A loader made
 * by RegisterLoader first calls ReadFile for the file's value, then decodes that value with an
 * AssetNameResolver, which looks each reference up in engine::Assets.
 */
#include "addon/core/AddonDataAsset.h"

#include "engine/core/GameObject.h"
#include "engine/data/JsonDocument.h"

namespace addon_data_asset {
namespace {

class AssetNameResolver final : public engine::ReferenceResolver {
public:
    engine::Object* ResolveReference(const engine::Value& value, std::type_index type, std::string& error) override {
        if (!value.IsString()) {
            error = "data assets can only refer to other assets, by name";
            return nullptr;
        }
        // A component names the template whose root carries it (a skid-mark drawer by its template's name).
        if (!engine::Assets::HasLoader(type)) {
            // The lookup asks for a GameObject, so the result is the template itself and not an
            // object of `type`.
            return engine::Assets::Find(typeid(engine::GameObject), value.AsString(), error);
        }
        return engine::Assets::Find(type, value.AsString(), error);
    }
    engine::Value WriteReference(const engine::Object* object) override {
        // A null reference is written as a default Value, not as an empty name.
        return object != nullptr ? engine::Value(object->GetName()) : engine::Value();
    }
};

}  // namespace

bool ReadFile(const std::string& folder, const std::string& name, engine::Value& out, std::string& error) {
    std::filesystem::path path = engine::Assets::GetRoot() / folder / (name + ".json");
    std::optional<engine::Value> data = engine::JsonDocument::TryReadFile(path, error);
    if (!data) {
        // Puts the path in front of the reader's own message; `out` stays unchanged on failure.
        error = path.string() + ": " + error;
        return false;
    }
    out = std::move(*data);
    return true;
}

std::unique_ptr<engine::ReferenceResolver> MakeAssetNameResolver() {
    return std::make_unique<AssetNameResolver>();
}

}  // namespace addon_data_asset
