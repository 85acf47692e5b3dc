#pragma once

#include "addon/abilities/TargetRegistryTypes.h"
#include "addon/core/qvBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

// A lock-on target's marker on the screen: a selected part (icon, name, distance, health bars), an on-screen
// part (icon, name) and an off-screen part (an arrow at the screen edge). Made from the target's template under
// the registry's indicator container; the registry places it each frame and picks the part to show. The health
// bar drops at once on damage and a second bar follows it down, frame by frame, then rests a moment.
class qvIndicator : public qvBehaviour {
public:
    using IndicatorType = LockOnIndicatorType;

    engine::Ref<engine::RectTransform> onSelectedRect;
    engine::Ref<engine::Image> onSelectedIcon;
    engine::Ref<engine::Text> onSelectedNameText;
    engine::Ref<engine::Text> onSelectedDistanceText;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> subHealthSlider;  // the lagging bar
    float smoothDamageDelay = 0.0f;               // health points the lagging bar drops per frame; 0 keeps it still
    float damageCounterTimer = 1.5f;              // seconds the lagging bar rests once it has caught up
    engine::RoutineHandle damageRoutine;          // the lagging bar's routine while it runs
    engine::Ref<engine::RectTransform> onScreenRect;
    engine::Ref<engine::Image> onScreenIcon;
    engine::Ref<engine::Text> onScreenNameText;
    engine::Ref<engine::RectTransform> offScreenRect;
    engine::Ref<engine::RectTransform> offScreenPointerRect;  // the arrow
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Shows or hides the part of that type, when it exists.
    void DisplayIndicator(IndicatorType type, bool display);
    void SetOnSelectedIconColor(engine::Color color);
    // Puts the indicator at `indicatorPos` (screen pixels; offset by the parent rectangle's local x and y when
    // one is given) and scales the selected part by where `scaleDistance` lies in 0..1: full size at both ends,
    // smallest (0.75) half-way.
    void SetPosition(engine::Vector3 indicatorPos, float scaleDistance, engine::Ref<engine::RectTransform> parentRect);
    void SetOffScreenRotation(engine::Quaternion rotation);
    // Health bars; each needs both sliders. Both bars start full at the new maximum.
    void SetMaxHealth(float health);
    void SetCurrentHealth(float health);
    // The health bar drops by `damage` at once; the lagging bar follows.
    void SetDamage(float damage);

    [[nodiscard]] bool IsDamageRoutineRunning() const;

    static void Describe(engine::TypeTable<qvIndicator>& table);

protected:
    void OnEnable() override;
    void Start() override;

private:
    [[nodiscard]] bool HasHealthBars() const;
    [[nodiscard]] bool IsLagging() const;
    void StartDamageRoutine();
    engine::Routine DamageRoutine();
};
