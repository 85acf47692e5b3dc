/*
 * Works out a canvas's root, scale, sorting order and visibility by walking up the transform
 * parents, and keeps the canvas registered with the event system while it is enabled.
 * FindParentCanvas makes one step of that walk. Nothing found on the way is cached, so a
 * reparented canvas answers by its new place at the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Canvas::Awake() {
    RectTransform::EnsureOn(GetGameObject());
}

void Canvas::OnEnable() {
    EventSystem::Get().AddCanvas(*this);
}

void Canvas::OnDisable() {
    // The event system may already be gone while the engine shuts down; never make a new one here.
    if (EventSystem* events = EventSystem::TryGet()) {
        events->RemoveCanvas(*this);
    }
}

bool Canvas::IsRootCanvas() const {
    return FindParentCanvas() == nullptr;
}

const Canvas& Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->FindParentCanvas()) {
        root = parent;
    }
    return *root;
}

bool Canvas::IsScreenSpace() const {
    return GetRootCanvas().renderMode != RenderMode::WorldSpace;
}

float Canvas::GetScaleFactor() const {
    const Canvas& root = GetRootCanvas();
    const CanvasScaler* scaler = root.GetGameObject().GetComponent<CanvasScaler>();
    float scale = scaler != nullptr && scaler->IsEnabled() ? scaler->ComputeScaleFactor() : root.scaleFactor;
    // The floor keeps the result above zero, so it can be divided by: a scaleFactor of 0 gives
    // 0.0001.
    return std::max(scale, 0.0001f);
}

// Climbs to the nearest canvas that overrides, or else to the root. A canvas with order 5 under a
// root with order 2 yields 2; with overrideSorting set it yields 5.
int Canvas::GetEffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        const Canvas* parent = canvas->FindParentCanvas();
        if (parent == nullptr) {
            break;
        }
        canvas = parent;
    }
    return canvas->sortingOrder;
}

bool Canvas::IsShown() const {
    for (const Canvas* canvas = this; canvas != nullptr; canvas = canvas->FindParentCanvas()) {
        if (!canvas->IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Canvas::ForceUpdateCanvases() {
    if (EventSystem* events = EventSystem::TryGet()) {
        events->UpdateLayout(true);
    }
}

// The search starts at the parent, so a canvas never finds itself. It doesn't check whether the
// canvas it finds is enabled; IsShown relies on that to meet a disabled ancestor and answer false.
const Canvas* Canvas::FindParentCanvas() const {
    for (const Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Describe(TypeTable<Canvas>& table) {
    table.Field("renderMode", &Canvas::renderMode);
    table.Field("sortingOrder", &Canvas::sortingOrder);
    table.Field("overrideSorting", &Canvas::overrideSorting);
    table.Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace engine
