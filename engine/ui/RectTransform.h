#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The layout rectangle of a UI element, beside its Transform. Anchors are fractions of the parent's rectangle;
// the pivot is a fraction of this one; anchoredPosition is the pivot's offset from the anchor point and
// sizeDelta what the rectangle adds to the anchors' span (its size when the anchors meet).
//
// The Transform's local x and y follow the layout: setting a layout value moves the Transform at once, and a
// move made on the Transform directly (a dragged joystick knob) becomes the new anchoredPosition the next time
// the layout is read. A root canvas in screen space is placed over the whole screen by its Canvas, so the
// world positions of everything under it are screen pixels from the bottom-left corner.
class RectTransform final : public Component {
public:
    ~RectTransform() override;

    [[nodiscard]] Vector2 GetAnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    [[nodiscard]] Vector2 GetAnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    [[nodiscard]] Vector2 GetPivot() const;
    void SetPivot(Vector2 pivot);
    [[nodiscard]] Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector2 GetSizeDelta() const;
    void SetSizeDelta(Vector2 size);
    // Edges measured from the anchors: lower-left and upper-right.
    [[nodiscard]] Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    [[nodiscard]] Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Sets the size along one axis, whatever the anchors span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in local units with its origin at the pivot.
    [[nodiscard]] Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The screen pixels the element covers, for elements under a screen-space canvas.
    [[nodiscard]] Rect GetScreenRect() const;
    [[nodiscard]] Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Brings the Transforms of this element and everything under it in line with the layout.
    void ForceUpdateRectTransforms() const;

    // The object's RectTransform, added when it has none (graphics and canvases need one).
    static RectTransform& EnsureOn(GameObject& object);

    static void Describe(TypeTable<RectTransform>& table);

private:
    template <typename Change>
    void ChangeLayout(Change change);
    void Sync() const;
    // Sync and the rectangle, given the parent's rectangle: each level of a query evaluates its parent once.
    void SyncWith(Rect parentRect) const;
    [[nodiscard]] Rect RectWithin(Rect parentRect) const;
    void LayOutSubtree(Rect parentRect) const;
    static void LayOutChildren(const Transform& parent, Rect parentRect);
    void DriveAsRootCanvas(const Canvas& canvas) const;
    [[nodiscard]] const Canvas* FindDrivingCanvas() const;
    [[nodiscard]] Rect GetParentRect() const;
    [[nodiscard]] Vector2 GetAnchorReference(Rect parentRect) const;

    // The layout is brought up to date lazily, from const queries too, hence mutable.
    mutable Vector2 anchorMin_{0.5f, 0.5f};
    mutable Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 appliedPosition_;   // the local x, y last written to or taken from the Transform
    mutable Vector2 appliedReference_;  // the anchor point it was worked out from
    mutable bool hasApplied_ = false;
    mutable bool positionDirty_ = false;
};

}  // namespace engine
