#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// How a surface looks: named colours, numbers, vectors and textures that the window's shaders read.
// An asset: scene data names it and the asset store owns it. There are no shaders here, so any property name
// may be set; reading one that was never set gives zero (and HasProperty says no), except "_Color", which
// every material starts with as white.
//
// Named materials load from assets/materials/materials.json when it lists them ({"materials": [{"name": ...,
// "color": [r, g, b, a], "mainTexture": ..., "mainTextureOffset": [x, y], "mainTextureScale": [x, y]}]});
// a name the list does not hold (or no list at all) gives a plain white material of that name. A bad value in the
// list is an error line naming the list, the entry and the field, and leaves that property as it starts.
class Material final : public Object {
public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kMainTextureProperty = "_MainTex";

    // A plain white material owned by the asset store. Not registered under its name: scene data finds
    // materials through Assets::Find, which makes (or loads) a named one on first use.
    [[nodiscard]] static Material& Create(std::string name);
    // A copy of every property, owned by the asset store.
    [[nodiscard]] static Material& CreateCopy(const Material& source, std::string name);
    // Registers the loader that makes named materials for scene data.
    static void RegisterLoader();

    // "_Color" and the "_MainTex" texture slot.
    [[nodiscard]] Color color() const { return GetColor(kColorProperty); }
    void SetColor(Color value) { SetColor(kColorProperty, value); }
    [[nodiscard]] std::string mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::string textureName) { SetTexture(kMainTextureProperty, std::move(textureName)); }
    [[nodiscard]] Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTextureProperty); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTextureProperty, offset); }
    [[nodiscard]] Vector2 mainTextureScale() const { return GetTextureScale(kMainTextureProperty); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTextureProperty, scale); }

    [[nodiscard]] bool HasProperty(std::string_view property) const;
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // Stored as a float, as the engine does.
    [[nodiscard]] int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    [[nodiscard]] Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    // Textures are named, not loaded: the window finds the picture by this name. Empty for none.
    [[nodiscard]] std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName);
    // A texture slot's offset is (0, 0) and its scale (1, 1) until set.
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

private:
    struct TextureSlot {
        std::string textureName;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    explicit Material(std::string name);
    [[nodiscard]] const TextureSlot* FindTextureSlot(std::string_view property) const;

    // std::less<> lets string_view look names up without building a string.
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
