/*
 * Ties one world object to one icon on the minimap panel. Start finds the map, builds the icon and
 * registers the item; from then on enabling and disabling add or remove it from the map's list and
 * switch the icon, and the map calls PlaceIcon to move it.
 */
#include "packages/minimap/bl_MiniMapItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/bl_MiniMap.h"

using namespace engine;

namespace {

constexpr int kUiLayer = 5;

}  // namespace

void bl_MiniMapItem::Start() {
    bl_MiniMap* map = FindObjectOfType<bl_MiniMap>();
    if (map == nullptr) {
        return;  // a scene without a minimap: nothing to show on
    }
    map_ = Ref<bl_MiniMap>(map);
    MakeIcon(*map);
    // An OnEnable that ran before map_ was set could not register, so Start does it here. If the
    // item is already listed, AddItem ignores the repeat.
    if (IsActiveAndEnabled()) {
        map->AddItem(Ref<bl_MiniMapItem>(this));
    }
    // The icon was just created, so its visibility has to be matched to an item that starts out
    // disabled.
    ShowIcon(IsActiveAndEnabled());
}

void bl_MiniMapItem::OnEnable() {
    if (bl_MiniMap* map = map_.Resolve()) {
        map->AddItem(Ref<bl_MiniMapItem>(this));
    }
    ShowIcon(true);
}

void bl_MiniMapItem::OnDisable() {
    if (bl_MiniMap* map = map_.Resolve()) {
        map->RemoveItem(Ref<bl_MiniMapItem>(this));
    }
    ShowIcon(false);
}

// The icon is parented to the map panel, not to this object, so it has to be destroyed explicitly
// or it would stay on the map.
void bl_MiniMapItem::OnDestroy() {
    if (Icon.IsValid()) {
        Object::Destroy(Ref<Object>(Icon.Resolve()));
    }
}

void bl_MiniMapItem::PlaceIcon(const bl_MiniMap& map) {
    GameObject* icon = Icon.Resolve();
    RectTransform* rect = icon != nullptr ? icon->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    rect->SetAnchoredPosition(map.GetMapPosition(GetTransform().GetPosition()));
}

void bl_MiniMapItem::MakeIcon(bl_MiniMap& map) {
    RectTransform* panel = map.MapPanel.Resolve();
    // An Icon that is already set is kept, so no second one is made.
    if (panel == nullptr || Icon.IsValid()) {
        return;
    }
    GameObject& icon = GameObject::Create(GetGameObject().GetName() + "MapIcon");
    icon.SetLayer(kUiLayer);
    RectTransform& rect = icon.AddComponent<RectTransform>();
    icon.GetTransform().SetParent(&panel->GetTransform(), false);
    rect.SetSizeDelta(Vector2{IconSize, IconSize});
    Image& image = icon.AddComponent<Image>();
    image.color = IconColor;
    image.raycastTarget = false;  // the map never takes a finger from the buttons
    Icon = Ref<GameObject>(icon);
}

void bl_MiniMapItem::ShowIcon(bool shown) {
    if (GameObject* icon = Icon.Resolve()) {
        icon->SetActive(shown);
    }
}

void bl_MiniMapItem::Describe(TypeTable<bl_MiniMapItem>& table) {
    table.Field("IconColor", &bl_MiniMapItem::IconColor);
    table.Field("IconSize", &bl_MiniMapItem::IconSize);
}
