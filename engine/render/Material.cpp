/*
 * Holds a material's properties in four maps keyed by name (colours, floats, vectors and texture
 * slots) and loads materials by name from a list. RegisterLoader hooks up both halves:
 * ReadMaterialEntry turns a list item into a MaterialEntry, and LoadMaterial creates a material
 * and applies the entry of that name. Getters give a default for a missing property without adding
 * it, while setters add it.
 */
#include "engine/render/Material.h"

#include "engine/core/Assets.h"
#include "engine/data/AssetList.h"
#include "engine/data/DataFileReader.h"

#include <memory>
#include <optional>
#include <span>
#include <typeindex>

namespace engine {
namespace {

// Every key ReadMaterialEntry reads is named here; keep the two in step.
constexpr std::string_view kMaterialKeys[] = {"name", "color", "mainTexture", "mainTextureOffset", "mainTextureScale"};
constexpr AssetListFormat kMaterialList{"Material list", "materials/materials.json", "materials", kMaterialKeys};

// The return type follows the fallback, so pass one of the map's own value type: with 0 in place
// of 0.0f, a stored 0.7 would come back as 0.
template <typename Map, typename Value>
Value FindOr(const Map& map, std::string_view key, Value fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}

// What a list entry sets; what it leaves out (or gives badly) keeps the new material's own value.
struct MaterialEntry {
    std::optional<Color> color;
    std::optional<std::string> mainTexture;
    std::optional<Vector2> mainTextureOffset;
    std::optional<Vector2> mainTextureScale;
};

using MaterialList = AssetList<MaterialEntry>;

std::optional<Vector2> ReadVector2(DataFileReader& reader, const Value& item, std::string_view key,
                                   std::string_view label) {
    Vector2 vector;
    // The span covers x and y as two floats in a row, so Vector2 must keep y directly after x.
    float* numbers = &vector.x;
    if (!reader.ReadNumbers(item, key, std::span<float>(numbers, 2), 2, label)) {
        return std::nullopt;
    }
    return vector;
}

MaterialEntry ReadMaterialEntry(DataFileReader& reader, const Value& item, std::string_view label) {
    MaterialEntry entry;
    // Starting from white supplies the alpha when only three numbers are given: 1, 0, 0 reads as
    // opaque red.
    Color color = Color::white;
    // Three numbers are an opaque colour.
    if (reader.ReadNumbers(item, "color", std::span<float>(&color.r, 4), 3, label)) {
        entry.color = color;
    }
    // Looked up first so that a missing key leaves the field unset and ApplyEntry does not touch
    // the texture.
    if (item.Find("mainTexture") != nullptr) {
        entry.mainTexture = reader.ReadString(item, "mainTexture", label);
    }
    entry.mainTextureOffset = ReadVector2(reader, item, "mainTextureOffset", label);
    entry.mainTextureScale = ReadVector2(reader, item, "mainTextureScale", label);
    return entry;
}

void ApplyEntry(const MaterialEntry& entry, Material& material) {
    if (entry.color) {
        material.SetColor(*entry.color);
    }
    if (entry.mainTexture) {
        material.SetMainTexture(*entry.mainTexture);
    }
    if (entry.mainTextureOffset) {
        material.SetMainTextureOffset(*entry.mainTextureOffset);
    }
    if (entry.mainTextureScale) {
        material.SetMainTextureScale(*entry.mainTextureScale);
    }
}

// A material the list does not name (or any material when there is no list) is plain white.
Object* LoadMaterial(const std::string& name, std::string& error) {
    const MaterialList* list = MaterialList::Find(kMaterialList.relativePath, error);
    // Returns before Create, so a failed load leaves no material behind in Assets.
    if (list == nullptr) {
        return nullptr;
    }
    Material& material = Material::Create(name);
    if (const MaterialEntry* entry = list->FindEntry(name)) {
        ApplyEntry(*entry, material);
    }
    return &material;
}

}  // namespace

Material::Material(std::string name) {
    SetName(std::move(name));
    // Without this a new material would have no main colour, and GetColor would answer clear
    // instead of white.
    colors_[kColorProperty] = Color::white;
}

Material& Material::Create(std::string name) {
    // The constructor is private so every material has an owner; make_unique cannot reach it.
    std::unique_ptr<Material> material(new Material(std::move(name)));
    // Ownership passes to Assets here; callers hold a plain reference and must not delete it. The
    // cast down holds because the object handed over is a Material.
    return static_cast<Material&>(Assets::Own(std::move(material)));
}

// Whole maps are assigned, so the white that Create put in is replaced along with the rest. The
// copy takes the name passed in, not the source's, and later changes to one do not reach the
// other.
Material& Material::CreateCopy(const Material& source, std::string name) {
    Material& copy = Create(std::move(name));
    copy.colors_ = source.colors_;
    copy.floats_ = source.floats_;
    copy.vectors_ = source.vectors_;
    copy.textures_ = source.textures_;
    return copy;
}

// Both registrations are needed: the first says how list items are read, the second answers
// requests for a Material and looks that list up by the same path.
void Material::RegisterLoader() {
    MaterialList::RegisterLoader(kMaterialList, &ReadMaterialEntry);
    Assets::RegisterLoader(typeid(Material), &LoadMaterial);
}

// The maps are independent, so one name may hold a float and a colour at once; a match in any of
// them counts.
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
    // Ints share the float map, so SetInt and GetFloat see the same value. The cast drops the
    // fraction: 2.9 reads as 2. Whole numbers above 16,777,216 may not survive the trip through
    // float.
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
    // An empty name can also mean a slot that so far has only an offset or a scale.
    return slot != nullptr ? slot->textureName : std::string();
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    // The slot is created on first use, and a later change of texture keeps its offset and scale.
    // The three texture setters can therefore be called in any order.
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
    // The default is 1, not 0, so an unset texture is neither stretched nor collapsed.
    return slot != nullptr ? slot->scale : Vector2(1.0f, 1.0f);
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    textures_[std::string(property)].scale = scale;
}

// Gives a pointer into the map, so the getters read it at once and return copies rather than hand
// it out.
const Material::TextureSlot* Material::FindTextureSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? &it->second : nullptr;
}

}  // namespace engine
