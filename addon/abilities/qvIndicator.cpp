/*
 * Places and scales a target's marker, switches its parts on and off, and plays damage on two
 * health bars. SetDamage lowers the health bar and starts a routine that brings the second bar
 * down to it over several frames. The gap between the two slider values is the only record of
 * damage still to be played, so OnEnable can resume from it after the marker was hidden. Parts
 * that are not set are skipped, and the health methods do nothing unless both sliders exist.
 */
#include "addon/abilities/qvIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

void qvIndicator::OnEnable() {
    m_Transform = Ref<Transform>(&GetTransform());
    // Hiding the indicator stops its routines; a bar still above the health picks up where it stopped.
    if (IsLagging()) {
        StartDamageRoutine();
    }
}

// The marker is display only: its canvas group lets pointer input through to whatever lies behind
// it. A group already on the object is reused, otherwise one is added.
void qvIndicator::Start() {
    CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = &GetGameObject().AddComponent<CanvasGroup>();
    }
    group->blocksRaycasts = false;
    group->interactable = false;
    canvasGroup = Ref<CanvasGroup>(group);
}

void qvIndicator::DisplayIndicator(IndicatorType type, bool display) {
    Ref<RectTransform> part;
    switch (type) {
        case IndicatorType::Selected: part = onSelectedRect; break;
        case IndicatorType::OnScreen: part = onScreenRect; break;
        case IndicatorType::OffScreen: part = offScreenRect; break;
        default: return;
    }
    if (RectTransform* rect = part.Resolve()) {
        rect->GetGameObject().SetActive(display);
    }
}

void qvIndicator::SetOnSelectedIconColor(Color color) {
    if (Image* icon = onSelectedIcon.Resolve()) {
        icon->color = color;
    }
}

void qvIndicator::SetPosition(Vector3 indicatorPos, float scaleDistance, Ref<RectTransform> parentRect) {
    const float t = Mathf::Clamp01(scaleDistance);
    // For 0.25 this gives 1 - 0.75 * 0.25 = 0.8125. Only the weight is clamped, so values below 0
    // stay at scale 1 while values above 1 become the scale themselves: 2 gives 2.
    const float scale = 1.0f + (scaleDistance - 1.0f) * t;
    if (RectTransform* selected = onSelectedRect.Resolve()) {
        selected->GetTransform().SetLocalScale({scale, scale, 0.0f});
    }

    // The cached transform is filled by OnEnable; before that the object's own is used.
    Transform* own = m_Transform.Resolve();
    if (own == nullptr) {
        own = &GetTransform();
    }
    if (const RectTransform* parent = parentRect.Resolve()) {
        const Vector3 parentLocal = parent->GetTransform().GetLocalPosition();
        // The depth is flattened to 0 here, while the path without a parent keeps the one given. A
        // position of (400, 300) with a parent at local (-50, 20) ends at (350, 320, 0).
        own->SetPosition({indicatorPos.x + parentLocal.x, indicatorPos.y + parentLocal.y, 0.0f});
        return;
    }
    own->SetPosition(indicatorPos);
}

void qvIndicator::SetOffScreenRotation(Quaternion rotation) {
    if (RectTransform* arrow = offScreenPointerRect.Resolve()) {
        arrow->GetTransform().SetRotation(rotation);
    }
}

void qvIndicator::SetMaxHealth(float health) {
    if (!HasHealthBars()) {
        return;
    }
    for (Slider* slider : {healthSlider.Resolve(), subHealthSlider.Resolve()}) {
        slider->SetMaxValue(health);
        // The maximum is set first because the value is read back from it.
        slider->SetValue(slider->maxValue);
    }
}

// Moving both bars together leaves no gap, so a catch-up in progress ends at its next check.
void qvIndicator::SetCurrentHealth(float health) {
    if (!HasHealthBars()) {
        return;
    }
    healthSlider->SetValue(health);
    subHealthSlider->SetValue(health);
}

void qvIndicator::SetDamage(float damage) {
    if (!HasHealthBars()) {
        return;
    }
    healthSlider->SetValue(healthSlider->GetValue() - damage);
    // A second routine would lower the lagging bar twice per frame.
    if (!IsDamageRoutineRunning()) {
        StartDamageRoutine();
    }
}

bool qvIndicator::IsDamageRoutineRunning() const {
    return damageRoutine.IsRunning();
}

bool qvIndicator::HasHealthBars() const {
    return healthSlider.IsValid() && subHealthSlider.IsValid();
}

bool qvIndicator::IsLagging() const {
    return HasHealthBars() && subHealthSlider->GetValue() > healthSlider->GetValue();
}

void qvIndicator::StartDamageRoutine() {
    if (!IsActiveAndEnabled()) {
        return;  // OnEnable resumes it
    }
    damageRoutine = StartRoutine(DamageRoutine());
}

Routine qvIndicator::DamageRoutine() {
    // The health bar is read again on each pass, so a further hit during the catch-up just moves
    // the goal.
    while (IsLagging()) {
        // The lagging bar stops on the health bar rather than dipping below it for a frame.
        const float health = healthSlider->GetValue();
        // With health at 70, the lagging bar at 100 and a step of 20, it goes to 80 and then to
        // 70, not 60.
        subHealthSlider->SetValue(std::max(subHealthSlider->GetValue() - smoothDamageDelay, health));
        co_await WaitNextFrame();
    }
    co_await WaitSeconds(damageCounterTimer);
    // The empty handle marks the bar as idle, so the next hit can start a new routine.
    damageRoutine = {};
}

void qvIndicator::Describe(TypeTable<qvIndicator>& table) {
    table.Base<qvBehaviour>();
    table.Field("onSelectedRect", &qvIndicator::onSelectedRect);
    table.Field("onSelectedIcon", &qvIndicator::onSelectedIcon);
    table.Field("onSelectedNameText", &qvIndicator::onSelectedNameText);
    table.Field("onSelectedDistanceText", &qvIndicator::onSelectedDistanceText);
    table.Field("healthSlider", &qvIndicator::healthSlider);
    table.Field("subHealthSlider", &qvIndicator::subHealthSlider);
    table.Field("smoothDamageDelay", &qvIndicator::smoothDamageDelay);
    table.Field("damageCounterTimer", &qvIndicator::damageCounterTimer);
    table.Field("onScreenRect", &qvIndicator::onScreenRect);
    table.Field("onScreenIcon", &qvIndicator::onScreenIcon);
    table.Field("onScreenNameText", &qvIndicator::onScreenNameText);
    table.Field("offScreenRect", &qvIndicator::offScreenRect);
    table.Field("offScreenPointerRect", &qvIndicator::offScreenPointerRect);
    table.Field("m_Transform", &qvIndicator::m_Transform);
    table.Field("canvasGroup", &qvIndicator::canvasGroup);
}
