/*
 * Turns a press or drag into a value, and the value into the anchors of the fill and handle.
 * Pointer input passes through UpdateDrag to SetNormalizedValue, SetValue and Set, which stores,
 * redraws and then notifies. Range changes take their own path through ChangeRange, since they can
 * move the clamped value without touching value_. Reads go through GetValue, so value_ itself may
 * lie outside the current range.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {
namespace {

// Null for a null rect, a root transform or a parent without a RectTransform, which lets
// UpdateDrag try the next candidate.
const RectTransform* ParentRectOf(const RectTransform* rect) {
    const Transform* parent = rect != nullptr ? rect->GetTransform().GetParent() : nullptr;
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Slider::OnEnable() {
    UpdateVisuals();
}

float Slider::GetValue() const {
    return ClampValue(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::GetNormalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue, maxValue, GetValue());
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
}

void Slider::SetMinValue(float value) {
    ChangeRange(minValue, value);
}

void Slider::SetMaxValue(float value) {
    ChangeRange(maxValue, value);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base call only records the press; the value jumps to the pointer at once, without
    // waiting for a drag.
    if (eventData.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

// A slider follows the finger from the first pixel: no drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    // Compares with the clamped value, not the raw value_: with range 0..5 and value_ 8, Set(5)
    // stores 5 but neither redraws nor notifies, as 5 was already shown.
    float before = GetValue();
    value_ = ClampValue(value);
    if (value_ == before) {
        return;
    }
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

// A narrower range can move the value; listeners hear of it as of any other change.
void Slider::ChangeRange(float& bound, float value) {
    // Must be read before the bound moves. With range 0..10 and value_ 8, a new maximum of 5
    // reports 5; value_ keeps 8, so going back to 10 reports 8 again.
    float before = GetValue();
    bound = value;
    UpdateVisuals();
    if (GetValue() != before) {
        onValueChanged.Invoke(GetValue());
    }
}

void Slider::UpdateVisuals() const {
    int axis = IsHorizontal() ? 0 : 1;
    // At value 0.25 of 0..1, RightToLeft shows 0.75: the fill spans anchors 0.75 to 1 and the
    // handle sits at 0.75.
    float shown = IsReversed() ? 1.0f - GetNormalizedValue() : GetNormalizedValue();
    if (RectTransform* fill = fillRect.Resolve()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        Image* image = fill->GetGameObject().GetComponent<Image>();
        // A Filled image does the cutting itself, so its rectangle keeps the full 0..1 anchors and
        // it gets the unreversed amount.
        if (image != nullptr && image->type == ImageType::Filled) {
            image->SetFillAmount(GetNormalizedValue());
        } else if (IsReversed()) {
            anchorMin[axis] = shown;
        } else {
            anchorMax[axis] = shown;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Resolve()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        anchorMin[axis] = shown;
        anchorMax[axis] = shown;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// The value under the pointer, measured along the rectangle the handle (or else the fill) moves in.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = ParentRectOf(handleRect.Resolve());
    if (area == nullptr) {
        area = ParentRectOf(fillRect.Resolve());
    }
    if (area == nullptr) {
        area = GetComponent<RectTransform>();
    }
    if (area == nullptr) {
        return;
    }
    int axis = IsHorizontal() ? 0 : 1;
    Rect rect = area->GetRect();
    float length = rect.size()[axis];
    if (length <= 0.0f) {
        return;
    }
    Vector2 local = area->ScreenPointToLocalPoint(eventData.position);
    // Local x 0 in a rectangle that starts at -50 with length 200 gives 0.25, or 0.75 when
    // reversed; a pointer beyond either end is held at that end.
    float along = Mathf::Clamp01((local[axis] - rect.min()[axis]) / length);
    SetNormalizedValue(IsReversed() ? 1.0f - along : along);
}

bool Slider::IsHorizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::Describe(TypeTable<Slider>& table) {
    table.Base<Selectable>();
    table.Field("fillRect", &Slider::fillRect);
    table.Field("handleRect", &Slider::handleRect);
    table.Field("direction", &Slider::direction);
    table.Field("minValue", &Slider::minValue);
    table.Field("maxValue", &Slider::maxValue);
    table.Field("wholeNumbers", &Slider::wholeNumbers);
    // Binds the raw member, so a value written through it is neither clamped nor announced;
    // GetValue clamps on reading and OnEnable draws.
    table.Field("value", &Slider::value_);
    table.Field("onValueChanged", &Slider::onValueChanged);
    table.Operation("SetValue", &Slider::SetValue);
}

}  // namespace engine
