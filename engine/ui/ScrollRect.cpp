/*
 * Moves the content over a view, either by dragging or by setting a normalized position. Pointer
 * positions and both bounds are converted to the space of the content's parent, where their
 * differences can be added straight to the content's anchoredPosition. A drag notes its start in
 * OnBeginDrag; each OnDrag works out the position from that start, has CalculateOffset pull it
 * back, and applies it along the enabled axes. Normalized positions are set one axis at a time by
 * a separate path. Both paths raise onValueChanged after a move.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void ScrollRect::OnDisable() {
    // Ends the drag, so further OnDrag calls do nothing until a new OnBeginDrag.
    dragging_ = false;
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    return GetNormalizedPositionOnAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 0);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    return GetNormalizedPositionOnAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPositionOnAxis(value, 1);
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    return {GetNormalizedPositionOnAxis(0), GetNormalizedPositionOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis that moves raises onValueChanged itself, so listeners may hear twice, the first
    // time with y not yet changed.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// Leaves the drag threshold as it is; a derived class can override this to turn it off.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    const RectTransform* moved = content.Resolve();
    // A refused start leaves dragging_ as it was; OnDrag acts only while it is set.
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || moved == nullptr) {
        return;
    }
    pointerStart_ = ToContentParentSpace({eventData.position.x, eventData.position.y, 0.0f});
    contentStart_ = moved->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    const RectTransform* moved = content.Resolve();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || moved == nullptr) {
        return;
    }
    Vector2 pointer = ToContentParentSpace({eventData.position.x, eventData.position.y, 0.0f});
    // Measured from the start of the drag, not from the last frame: after the pointer overshoots
    // an edge by 50, it has to come back 50 before the content moves again.
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    // The bounds are those of the content where it is now, so the offset is asked for relative to
    // its current position.
    position += CalculateOffset(position - moved->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    dragging_ = false;
}

// Content no larger than the view reads as 0 or 1 by which side it hangs over, like the engine it follows.
float ScrollRect::GetNormalizedPositionOnAxis(int axis) const {
    Bounds2 view = GetViewBounds();
    Bounds2 bounds = GetContentBounds();
    // GetContentBounds is never smaller than the view apart from rounding, so content that fits
    // gives about zero here and must not reach the division.
    float hidden = bounds.size()[axis] - view.size()[axis];
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
        return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    }
    // For a view from 0 to 100 and content from -150 to 150, 200 is hidden and the result is 150 /
    // 200 = 0.75.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* moved = content.Resolve();
    if (moved == nullptr) {
        return;
    }
    Bounds2 view = GetViewBounds();
    Bounds2 bounds = GetContentBounds();
    float hidden = bounds.size()[axis] - view.size()[axis];
    // Inverse of the getter: with a view from 0 and 200 hidden, 0.25 wants the content's lower
    // edge at -50; if that edge is at -150, the content moves by 100. The value is not clamped.
    float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = moved->GetAnchoredPosition();
    float target = position[axis] + wantedMin - bounds.min[axis];
    // Moves of 0.01 or less count as none and raise no event.
    if (std::fabs(position[axis] - target) <= 0.01f) {
        return;
    }
    position[axis] = target;
    moved->SetAnchoredPosition(position);
    onValueChanged.Invoke(GetNormalizedPosition());
}

Vector2 ScrollRect::ToContentParentSpace(Vector3 world) const {
    const RectTransform* moved = content.Resolve();
    const Transform* parent = moved != nullptr ? moved->GetTransform().GetParent() : nullptr;
    // Without a parent the content's own space is world space, so the point is used as it is.
    Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

ScrollRect::Bounds2 ScrollRect::GetViewBounds() const {
    const RectTransform* view = GetViewRect();
    if (view == nullptr) {
        return {};
    }
    std::array<Vector3, 4> corners = view->GetWorldCorners();
    Vector2 min = ToContentParentSpace(corners[0]);
    Vector2 max = ToContentParentSpace(corners[2]);
    // Opposite corners are sorted again because rotation or a negative scale can swap them.
    return {Vector2::Min(min, max), Vector2::Max(min, max)};
}

// Content smaller than the view counts as view-sized, grown around its pivot, so it can never be dragged
// about inside the view.
ScrollRect::Bounds2 ScrollRect::GetContentBounds() const {
    const RectTransform* moved = content.Resolve();
    if (moved == nullptr) {
        return {};
    }
    std::array<Vector3, 4> corners = moved->GetWorldCorners();
    Vector2 first = ToContentParentSpace(corners[0]);
    Vector2 second = ToContentParentSpace(corners[2]);
    Bounds2 bounds{Vector2::Min(first, second), Vector2::Max(first, second)};
    Vector2 viewSize = GetViewBounds().size();
    Vector2 pivot = moved->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 100, content of 60 and pivot 0.25, the excess of 40 is split into 10
        // below and 30 above. A pivot of 1 puts it all below, which holds short content to the
        // top.
        float excess = viewSize[axis] - bounds.size()[axis];
        if (excess > 0.0f) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

// How far a move of the content by `delta` must be pulled back to keep it over the whole view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Bounds2 view = GetViewBounds();
    Bounds2 bounds = GetContentBounds();
    Vector2 min = bounds.min + delta;
    Vector2 max = bounds.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        // A lower edge that would land at 20 in a view starting at 0 gives -20. One branch per
        // axis is enough, because content at least as large as the view cannot leave a gap on both
        // sides.
        if (min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - min[axis];
        } else if (max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - max[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Resolve();
    if (moved == nullptr) {
        return;
    }
    Vector2 current = moved->GetAnchoredPosition();
    // A disabled axis falls back to its current value, so a drag purely along it ends at the
    // equality test below without an event.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position.x == current.x && position.y == current.y) {
        return;
    }
    moved->SetAnchoredPosition(position);
    onValueChanged.Invoke(GetNormalizedPosition());
}

const RectTransform* ScrollRect::GetViewRect() const {
    const RectTransform* view = viewport.Resolve();
    // May still be null when this object has no RectTransform; GetViewBounds then returns empty
    // bounds.
    return view != nullptr ? view : GetComponent<RectTransform>();
}

void ScrollRect::Describe(TypeTable<ScrollRect>& table) {
    table.Field("content", &ScrollRect::content);
    table.Field("viewport", &ScrollRect::viewport);
    table.Field("horizontal", &ScrollRect::horizontal);
    table.Field("vertical", &ScrollRect::vertical);
    table.Field("movementType", &ScrollRect::movementType);
    table.Field("onValueChanged", &ScrollRect::onValueChanged);
    // The per-axis setters take a single float each and can be called by name.
    table.Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    table.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace engine
