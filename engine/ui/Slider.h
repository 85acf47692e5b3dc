#pragma once

#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue shown as a fill and a handle: health, progress, loading bars. The
// player sets it by pressing or dragging along it; code sets it with SetValue. The fill rectangle's anchors
// (or a Filled image's fill amount) and the handle's anchors follow the value.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    // Clamped to minValue..maxValue (and rounded with wholeNumbers) as of now, so changing the range first and
    // the value after, or the other way round, ends the same.
    [[nodiscard]] float GetValue() const;
    // Runs onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range; 0 for an empty range.
    [[nodiscard]] float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    void SetMinValue(float value);
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Describe(TypeTable<Slider>& table);

protected:
    void OnEnable() override;

private:
    [[nodiscard]] float ClampValue(float value) const;
    void Set(float value, bool notify);
    void ChangeRange(float& bound, float value);
    void UpdateVisuals() const;
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] bool IsHorizontal() const;
    [[nodiscard]] bool IsReversed() const;

    float value_ = 0.0f;
};

}  // namespace engine
