#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class bl_MiniMap;

// Something the minimap shows: a coloured square icon on the map panel for its object (traffic cars, the driven
// car, places). Lives on that object; makes its icon under the scene's minimap panel at start. Disabled, it shows
// no icon (the car entry disables the driven car's item, since the map is centred on it anyway).
class bl_MiniMapItem final : public engine::Behaviour {
public:
    engine::Color IconColor{1.0f, 1.0f, 1.0f, 1.0f};
    float IconSize = 10.0f;                // pixels
    engine::Ref<engine::GameObject> Icon;  // made at start; the map panel owns it

    // Moves the icon to where its object stands on `map`'s panel.
    void PlaceIcon(const bl_MiniMap& map);

    static void Describe(engine::TypeTable<bl_MiniMapItem>& table);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeIcon(bl_MiniMap& map);
    void ShowIcon(bool shown);

    engine::Ref<bl_MiniMap> map_;
};
