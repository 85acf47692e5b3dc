/*
 * Keeps a rectangle's layout values and its Transform's local x and y in agreement, whichever side
 * was changed. Queries sync before they answer; setters go through ChangeLayout, which syncs,
 * makes the change and lays out the whole subtree. Both paths reach SyncWith, which compares the
 * Transform with the position last recorded to tell an outside move from a layout change. A root
 * screen-space canvas bypasses that comparison and is fitted to the screen instead. Single queries
 * fetch parent rectangles by recursing upwards, while a subtree pass hands them down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Layout changes compare exactly: an approximate test would let tiny moves made on the Transform go unseen.
bool SameXY(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// t is not clamped, so a pivot outside 0..1 extends past the anchors.
Vector2 LerpPerAxis(Vector2 from, Vector2 to, Vector2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

}  // namespace

RectTransform::~RectTransform() {
    // Whatever sat under this rectangle now measures from nothing.
    Transform::NoteLayoutChange();
}

Vector2 RectTransform::GetAnchorMin() const {
    Sync();
    return anchorMin_;
}

// anchoredPosition keeps its value, so the Transform moves along with the anchor point.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { anchorMin_ = anchor; });
}

Vector2 RectTransform::GetAnchorMax() const {
    Sync();
    return anchorMax_;
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { anchorMax_ = anchor; });
}

Vector2 RectTransform::GetPivot() const {
    Sync();
    return pivot_;
}

// While the anchors meet, the pivot has no part in the anchor point: the Transform stays put and
// the rectangle shifts around it. With spread anchors the anchor point moves too.
void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { pivot_ = pivot; });
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    ChangeLayout([&] {
        anchoredPosition_ = position;
        // The anchor point has not changed, so without this flag SyncWith would return early and
        // leave the Transform where it was.
        positionDirty_ = true;
    });
}

Vector2 RectTransform::GetSizeDelta() const {
    Sync();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    // No dirty flag is needed: the size grows around the pivot and does not move it.
    ChangeLayout([&] { sizeDelta_ = size; });
}

Vector2 RectTransform::GetOffsetMin() const {
    Sync();
    // Position 10, size 100 and pivot 0.5 give 10 - 50 = -40.
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left edges and leaves the upper-right ones in place. With position 10, size 100
// and pivot 0.5, going from -40 to -60 is a change of -20: size becomes 120 and position 0, so the
// upper edge stays at 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
    ChangeLayout([&] {
        Vector2 change = offset - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
        sizeDelta_ -= change;
        anchoredPosition_ += Vector2::Scale(change, Vector2::one - pivot_);
        positionDirty_ = true;
    });
}

Vector2 RectTransform::GetOffsetMax() const {
    Sync();
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Mirror of SetOffsetMin: the lower-left edges stay. From position 10, size 100 and pivot 0.5,
// moving the upper edge from 60 to 80 gives size 120 and position 20, with the lower edge still at
// -40.
void RectTransform::SetOffsetMax(Vector2 offset) {
    ChangeLayout([&] {
        Vector2 change = offset - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_));
        sizeDelta_ += change;
        anchoredPosition_ += Vector2::Scale(change, pivot_);
        positionDirty_ = true;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int index = static_cast<int>(axis);
    Vector2 parentSize = GetParentRect().size();
    // Takes off what the anchors already span: for 300 under a parent of 400 with anchors 0.25 and
    // 0.75, sizeDelta becomes 300 - 200 = 100. The axis value doubles as the vector index.
    ChangeLayout([&] { sizeDelta_[index] = size - parentSize[index] * (anchorMax_[index] - anchorMin_[index]); });
}

Rect RectTransform::GetRect() const {
    Rect parentRect = FindDrivingCanvas() != nullptr ? Rect::zero : GetParentRect();
    // Must come before RectWithin, since driving a canvas rewrites the anchors, pivot and
    // sizeDelta that it reads.
    SyncWith(parentRect);
    return RectWithin(parentRect);
}

Rect RectTransform::RectWithin(Rect parentRect) const {
    // A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 100 give 200 + 100 = 300; with pivot
    // 0.5 the rectangle starts at -150.
    Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Fetched first because it also syncs the Transform that the corners are then put through.
    Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.xMin(), rect.yMin(), 0.0f}),
            transform.TransformPoint({rect.xMin(), rect.yMax(), 0.0f}),
            transform.TransformPoint({rect.xMax(), rect.yMax(), 0.0f}),
            transform.TransformPoint({rect.xMax(), rect.yMin(), 0.0f})};
}

Rect RectTransform::GetScreenRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    Vector2 min(corners[0].x, corners[0].y);
    Vector2 max = min;
    // All four corners are taken in because a rotated element can have its extremes at any of
    // them; the result is the upright box around it.
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, {corner.x, corner.y});
        max = Vector2::Max(max, {corner.x, corner.y});
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    Sync();
    Vector3 local = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    return {local.x, local.y};
}

// Tests in local space, so a rotated element is matched by its real shape and not by the box
// GetScreenRect returns.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return GetRect().Contains(ScreenPointToLocalPoint(screenPoint));
}

void RectTransform::ForceUpdateRectTransforms() const {
    LayOutSubtree(FindDrivingCanvas() != nullptr ? Rect::zero : GetParentRect());
}

// Top down, each rectangle once: a child is laid out within the rectangle its parent has just taken.
void RectTransform::LayOutSubtree(Rect parentRect) const {
    SyncWith(parentRect);
    LayOutChildren(GetTransform(), RectWithin(parentRect));
}

void RectTransform::LayOutChildren(const Transform& parent, Rect parentRect) {
    for (const Transform* child : parent.GetChildren()) {
        if (const RectTransform* rect = child->GetGameObject().GetComponent<RectTransform>()) {
            // SyncWith checks for a driving canvas again, so a rectangle met here needs no special
            // case.
            rect->LayOutSubtree(parentRect);
        } else {
            LayOutChildren(*child, Rect::zero);  // under a plain Transform, rectangles measure from nothing
        }
    }
}

RectTransform& RectTransform::EnsureOn(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

// Syncing before the change takes in any move made on the Transform under the old layout; syncing after
// applies the new one. Children follow at once so their Transforms never lag a parent's change.
template <typename Change>
void RectTransform::ChangeLayout(Change change) {
    Sync();
    change();
    ForceUpdateRectTransforms();
}

void RectTransform::Sync() const {
    if (const Canvas* canvas = FindDrivingCanvas()) {
        DriveAsRootCanvas(*canvas);
        return;
    }
    // Reached only without a driving canvas, so a root canvas never asks for its parent's
    // rectangle.
    SyncWith(GetParentRect());
}

void RectTransform::SyncWith(Rect parentRect) const {
    // Checked here as well because GetRect and LayOutSubtree arrive without going through Sync.
    if (const Canvas* canvas = FindDrivingCanvas()) {
        DriveAsRootCanvas(*canvas);
        return;
    }
    Vector2 reference = GetAnchorReference(parentRect);
    Transform& transform = GetTransform();
    transform.MarkDrivenByLayout();
    Vector3 local = transform.GetLocalPosition();
    Vector2 localXY(local.x, local.y);
    // With the anchor point at 50 and position 10, the recorded local x is 60; a knob moved to 75
    // gets position 25. ChangeLayout depends on its first Sync to settle this case, or a newly set
    // anchoredPosition would be overwritten from the Transform.
    if (!hasApplied_ || !SameXY(localXY, appliedPosition_)) {
        // First sight, or someone moved the Transform: its position is the truth; keep it exactly.
        anchoredPosition_ = localXY - reference;
        appliedPosition_ = localXY;
        appliedReference_ = reference;
        hasApplied_ = true;
        return;
    }
    if (SameXY(reference, appliedReference_) && !positionDirty_) {
        return;
    }
    // If the parent's growth takes the anchor point from 50 to 80, position 10 puts the Transform
    // at 90. Its z is kept.
    Vector2 desired = reference + anchoredPosition_;
    transform.SetLocalPosition({desired.x, desired.y, local.z});
    // Recorded so that the next sync does not mistake this write for an outside move.
    appliedPosition_ = desired;
    appliedReference_ = reference;
    positionDirty_ = false;
}

// Fits the canvas to the screen: at 1920x1080 and scale 2 the rectangle is 960x540 units, which
// the local scale brings back to 1920x1080 pixels. The scale factor must not be zero. Zero anchors
// keep any parent's size out of the result.
void RectTransform::DriveAsRootCanvas(const Canvas& canvas) const {
    float scale = canvas.GetScaleFactor();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    anchorMin_ = Vector2::zero;
    anchorMax_ = Vector2::zero;
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = screen / scale;
    anchoredPosition_ = screen * 0.5f;
    positionDirty_ = false;

    Transform& transform = GetTransform();
    transform.MarkDrivenByLayout();
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // Position, rotation and scale are each written only when they differ, so querying a settled
    // canvas does not set them again.
    if (transform.GetPosition() != centre) {
        transform.SetPosition(centre);
    }
    if (transform.GetRotation() != Quaternion::identity) {
        transform.SetRotation(Quaternion::identity);
    }
    if (transform.GetLocalScale() != Vector3(scale, scale, scale)) {
        transform.SetLocalScale({scale, scale, scale});
    }
    // The centre was set in world space, but SyncWith compares local positions, so the local one
    // is read back for the record.
    Vector3 local = transform.GetLocalPosition();
    appliedPosition_ = {local.x, local.y};
    hasApplied_ = true;
}

const Canvas* RectTransform::FindDrivingCanvas() const {
    const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas() || !canvas->IsScreenSpace()) {
        return nullptr;
    }
    return canvas;
}

// Looks at the immediate parent only, so a plain Transform in between gives a zero rectangle, as
// in LayOutChildren. GetRect syncs the parent on the way.
Rect RectTransform::GetParentRect() const {
    const Transform* parent = GetTransform().GetParent();
    const RectTransform* parentRect =
        parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    return parentRect != nullptr ? parentRect->GetRect() : Rect::zero;
}

Vector2 RectTransform::GetAnchorReference(Rect parentRect) const {
    Vector2 anchor = LerpPerAxis(anchorMin_, anchorMax_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

void RectTransform::Describe(TypeTable<RectTransform>& table) {
    // Bound as properties so that a value written by name runs ChangeLayout and moves the
    // Transforms.
    table.Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin);
    table.Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax);
    table.Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot);
    table.Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition);
    table.Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace engine
