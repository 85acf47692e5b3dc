/*
 * Creates canvases and anchored elements in code, so UI tests need no scene. A canvas comes first,
 * and its game object then serves as the parent of elements, which can be parents in turn.
 */
#include "tests/support/UiBuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// Without a definition, the anchors and pivot sit at 0.5 and the size delta is 100 by 100.
engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent, const UiElementDef& def) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    engine::RectTransform& rect = engine::RectTransform::EnsureOn(object);
    rect.SetAnchorMin(def.anchorMin);
    rect.SetAnchorMax(def.anchorMax);
    rect.SetPivot(def.pivot);
    rect.SetSizeDelta(def.sizeDelta);
    rect.SetAnchoredPosition(def.anchoredPosition);
    return object;
}

// For objects that carry a RectTransform, such as those MakeElement returns.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return *object.GetComponent<engine::RectTransform>();
}

}  // namespace testing_support
