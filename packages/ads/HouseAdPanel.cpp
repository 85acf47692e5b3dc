/*
 * Builds the on-screen panel of a full-screen house ad as a small tree of game objects. A root
 * canvas holds a dark, nearly opaque background with the title on it, and the close button beside
 * that background. Pressing the button only runs the caller's callback; taking the panel down is
 * left to whoever holds the returned root.
 */
#include "packages/ads/HouseAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kCloseButtonSize = 120.0f;

GameObject& MakeChild(const char* name, GameObject& parent) {
    GameObject& child = GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// Anchors on opposite corners of the parent with no extra size make the rect follow the parent's
// size.
void Stretch(RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

Ref<GameObject> HouseAdPanel::Create(AdFormat format, std::function<void()> onClose) {
    GameObject& root = GameObject::Create("HouseAd");
    Object::DontDestroyOnLoad(Ref<Object>(&root));
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;

    GameObject& background = MakeChild("Background", root);
    Image& cover = background.AddComponent<Image>();
    cover.color = Color(0.05f, 0.05f, 0.1f, 0.92f);
    Stretch(*cover.GetRectTransform());

    GameObject& title = MakeChild("Title", background);
    Text& text = title.AddComponent<Text>();
    text.SetText(fmt::format("House ad\n{}", GetAdFormatName(format)));
    text.fontSize = 48;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::white;
    // The title's rect covers the whole background, so it is kept out of pointer hits.
    text.raycastTarget = false;
    Stretch(*text.GetRectTransform());

    GameObject& close = MakeChild("Close", root);
    Image& closeImage = close.AddComponent<Image>();
    RectTransform& closeRect = *closeImage.GetRectTransform();
    closeRect.SetAnchorMin({1.0f, 1.0f});
    closeRect.SetAnchorMax({1.0f, 1.0f});
    // With pivot and anchors both at the top-right corner, the 120-unit square extends left and
    // down, inside the canvas.
    closeRect.SetPivot({1.0f, 1.0f});
    closeRect.SetSizeDelta({kCloseButtonSize, kCloseButtonSize});
    close.AddComponent<Button>().onClick.AddListener(std::move(onClose));
    return Ref<GameObject>(&root);
}
