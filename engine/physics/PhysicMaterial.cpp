/*
 * Turns JSON files into PhysicMaterial assets and combines the friction or bounce values of two
 * touching materials. LoadMaterial is handed to Assets by RegisterAssetLoader; it reads the text,
 * parses it, lets ReadMaterial overwrite the defaults of a new material, and gives the result to
 * Assets only if the reader collected no errors. Combine is independent of loading and uses
 * Priority to settle which side's mode applies.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Assets.h"
#include "engine/data/DataFileReader.h"
#include "engine/data/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The rank differs from the enum's own numbers: Multiply is 1 and Minimum is 2 in the enum, but
// Minimum ranks below Multiply here. Comparing the enum values directly would pick the wrong
// winner for that pair.
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Average: return 0;
        case PhysicMaterialCombine::Minimum: return 1;
        case PhysicMaterialCombine::Multiply: return 2;
        case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}

constexpr std::pair<const char*, PhysicMaterialCombine> kCombineNames[] = {
    {"Average", PhysicMaterialCombine::Average},
    {"Multiply", PhysicMaterialCombine::Multiply},
    {"Minimum", PhysicMaterialCombine::Minimum},
    {"Maximum", PhysicMaterialCombine::Maximum},
};

// A combine mode by name or by its number 0..3; an error (and the old mode kept) otherwise.
void ReadCombine(DataFileReader& reader, const Value& data, std::string_view key, PhysicMaterialCombine& out) {
    const Value* value = data.Find(key);
    // A missing key is no error; the material keeps the mode it already has.
    if (value == nullptr) {
        return;
    }
    // The range check comes before the cast, so a number such as 4 falls through to the error
    // instead of becoming a mode without a name.
    if (value->IsInt() && value->AsInt() >= 0 && value->AsInt() <= 3) {
        out = static_cast<PhysicMaterialCombine>(value->AsInt());
        return;
    }
    for (const auto& [text, mode] : kCombineNames) {
        if (value->IsString() && value->AsString() == text) {
            out = mode;
            return;
        }
    }
    reader.AddError("", fmt::format("\"{}\" must be Average, Multiply, Minimum or Maximum, found {}", key,
                                    JsonDocument::WriteCompact(*value)));
}

void ReadMaterial(DataFileReader& reader, const Value& data, PhysicMaterial& material) {
    if (!reader.CheckObject(
            data, {"dynamicFriction", "staticFriction", "bounciness", "frictionCombine", "bounceCombine"}, "")) {
        return;
    }
    material.dynamicFriction = reader.ReadFloat(data, "dynamicFriction", material.dynamicFriction, "");
    material.staticFriction = reader.ReadFloat(data, "staticFriction", material.staticFriction, "");
    material.bounciness = reader.ReadFloat(data, "bounciness", material.bounciness, "");
    ReadCombine(reader, data, "frictionCombine", material.frictionCombine);
    ReadCombine(reader, data, "bounceCombine", material.bounceCombine);
}

// PhysicMaterials/<name>.json. A file with any bad value gives no material, so a typo is not played as a default.
Object* LoadMaterial(const std::string& name, std::string& error) {
    std::string relativePath = "PhysicMaterials/" + name + ".json";
    std::optional<std::string> text = JsonDocument::TryReadText(Assets::GetRoot() / relativePath, error);
    if (!text) {
        return nullptr;
    }
    DataFileReader reader("PhysicMaterial", relativePath);
    auto material = std::make_unique<PhysicMaterial>(name);
    if (std::optional<Value> data = reader.Parse(*text)) {
        ReadMaterial(reader, *data, *material);
    }
    // Checked once after parsing and reading, so the problems found in both are logged together.
    // The unique_ptr frees the partly filled material on this return.
    if (reader.HasErrors()) {
        reader.LogErrors();
        error = fmt::format("'{}' is not a valid physic material ({} errors logged)", relativePath,
                            reader.GetErrors().size());
        return nullptr;
    }
    return &Assets::Own(std::move(material));
}

}  // namespace

// Average with 0.6 against Minimum with 0.2 gives 0.2, because Minimum ranks higher; Average on
// both sides gives 0.4. The four ranks are distinct, so a tie means equal modes and swapping the
// sides does not change the result.
float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        default: return (a + b) * 0.5f;
    }
}

void PhysicMaterial::RegisterAssetLoader() {
    Assets::RegisterLoader(typeid(PhysicMaterial), &LoadMaterial);
}

}  // namespace engine
