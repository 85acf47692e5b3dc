#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A scroll view: content larger than the viewport, moved by dragging along the enabled directions or by
// setting a normalized position (0 shows the left or bottom end, 1 the right or top end).
//
// There is no inertia and no elastic overshoot: Elastic behaves as Clamped, keeping the content over the
// viewport. Derive from it to change when a drag may start (the handlers are virtual).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UIEvent<Vector2> onValueChanged;  // the normalized position after every move

    [[nodiscard]] float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    [[nodiscard]] float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    [[nodiscard]] Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    static void Describe(TypeTable<ScrollRect>& table);

protected:
    void OnDisable() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
    };

    [[nodiscard]] float GetNormalizedPositionOnAxis(int axis) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    [[nodiscard]] Bounds2 GetViewBounds() const;
    [[nodiscard]] Bounds2 GetContentBounds() const;
    [[nodiscard]] Vector2 ToContentParentSpace(Vector3 world) const;
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    [[nodiscard]] const RectTransform* GetViewRect() const;

    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool dragging_ = false;
};

}  // namespace engine
