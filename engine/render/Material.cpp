#include "engine/render/Material.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <typeindex>

namespace engine {
namespace {

constexpr const char* kMaterialListPath = "materials/materials.json";

template <typename Map, typename Value>
Value FindOr(const Map& map, std::string_view key, Value fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}

// Reads `count` numbers into `out`; false when the member is absent or not an array of numbers.
bool ReadNumbers(const nlohmann::json& entry, const char* key, float* out, std::size_t count) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() < count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) {
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

bool HasName(const nlohmann::json& entry, const std::string& name) {
    auto it = entry.find("name");
    return it != entry.end() && it->is_string() && it->get_ref<const std::string&>() == name;
}

void ApplyListEntry(const nlohmann::json& entry, Material& material) {
    Color color = Color::white;
    if (ReadNumbers(entry, "color", &color.r, 4) || ReadNumbers(entry, "color", &color.r, 3)) {
        material.SetColor(color);
    }
    if (auto texture = entry.find("mainTexture"); texture != entry.end() && texture->is_string()) {
        material.SetMainTexture(texture->get<std::string>());
    }
    Vector2 offset;
    if (ReadNumbers(entry, "mainTextureOffset", &offset.x, 2)) {
        material.SetMainTextureOffset(offset);
    }
    Vector2 scale;
    if (ReadNumbers(entry, "mainTextureScale", &scale.x, 2)) {
        material.SetMainTextureScale(scale);
    }
}

// The list entry named `name`, or null when there is no list or it does not name it. A list that exists but
// cannot be read is an error, reported through `error`.
std::optional<nlohmann::json> FindListEntry(const std::string& name, std::string& error) {
    std::filesystem::path path = Assets::GetRoot() / kMaterialListPath;
    std::ifstream file(path);
    if (!file) {
        return nlohmann::json();
    }
    nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("materials") || !list["materials"].is_array()) {
        error = "the material list " + path.string() + " is not a JSON object with a \"materials\" array";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : list["materials"]) {
        if (entry.is_object() && HasName(entry, name)) {
            return entry;
        }
    }
    return nlohmann::json();
}

Object* LoadMaterial(const std::string& name, std::string& error) {
    std::optional<nlohmann::json> entry = FindListEntry(name, error);
    if (!entry) {
        return nullptr;
    }
    Material& material = Material::Create(name);
    if (entry->is_object()) {
        ApplyListEntry(*entry, material);
    }
    return &material;
}

}  // namespace

Material::Material(std::string name) {
    SetName(std::move(name));
    colors_[kColorProperty] = Color::white;
}

Material& Material::Create(std::string name) {
    // The constructor is private so every material has an owner; make_unique cannot reach it.
    std::unique_ptr<Material> material(new Material(std::move(name)));
    return static_cast<Material&>(Assets::Own(std::move(material)));
}

Material& Material::CreateCopy(const Material& source, std::string name) {
    Material& copy = Create(std::move(name));
    copy.colors_ = source.colors_;
    copy.floats_ = source.floats_;
    copy.vectors_ = source.vectors_;
    copy.textures_ = source.textures_;
    return copy;
}

void Material::RegisterLoader() {
    Assets::RegisterLoader(typeid(Material), &LoadMaterial);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || vectors_.contains(property) ||
           textures_.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    return FindOr(colors_, property, Color::clear);
}

void Material::SetColor(std::string_view property, Color value) {
    colors_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    return FindOr(floats_, property, 0.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

int Material::GetInt(std::string_view property) const {
    return static_cast<int>(GetFloat(property));
}

void Material::SetInt(std::string_view property, int value) {
    SetFloat(property, static_cast<float>(value));
}

Vector4 Material::GetVector(std::string_view property) const {
    return FindOr(vectors_, property, Vector4::zero);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    vectors_.insert_or_assign(std::string(property), value);
}

std::string Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot != nullptr ? slot->textureName : std::string();
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    textures_[std::string(property)].textureName = std::move(textureName);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot != nullptr ? slot->offset : Vector2(0.0f, 0.0f);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    textures_[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindTextureSlot(property);
    return slot != nullptr ? slot->scale : Vector2(1.0f, 1.0f);
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    textures_[std::string(property)].scale = scale;
}

const Material::TextureSlot* Material::FindTextureSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? &it->second : nullptr;
}

}  // namespace engine
