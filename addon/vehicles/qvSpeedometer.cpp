/*
 * Shows values pushed in by its caller on text, needle and sliders, and never fetches them itself.
 * The RPM range has to be set before SetSpeed can move the needle along its scale, and each
 * slider's maximum before its values mean anything. Each display part is optional: a reference
 * that does not resolve is skipped and the others still update.
 */
#include "addon/vehicles/qvSpeedometer.h"

#include "addon/core/QIXMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

namespace {

// Sets the range before the value, so the value meets the new limits and not the old ones. The
// slider ends up full.
void FillSlider(const Ref<Slider>& ref, float maximum) {
    if (Slider* slider = ref.Resolve()) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(maximum);
        slider->SetValue(maximum);
    }
}

}  // namespace

// Stores the range and returns the needle to rest. SetSpeed reads only the maximum, since its
// scale starts at 0 RPM.
void qvSpeedometer::InitilaizeEngineRPM(float min, float max) {
    engineRPM.min = min;
    engineRPM.max = max;
    ResetRPMNeedle();
}

void qvSpeedometer::ResetRPMNeedle() {
    if (Transform* needle = needleTransform.Resolve()) {
        // Sets the rotation outright instead of turning by a step, so repeated calls give the same
        // result.
        needle->SetRotation(Quaternion::Euler(0.0f, 0.0f, needleAngle.min));
    }
}

// Leaves the needle at rest, so the gauge does not come back with an old reading when it is
// enabled again.
void qvSpeedometer::OnDisable() {
    ResetRPMNeedle();
}

void qvSpeedometer::InitilaizeMaxHealth(float value) {
    FillSlider(healthSlider, value);
}

void qvSpeedometer::InitilaizeMaxStamina(float value) {
    FillSlider(staminaSlider, value);
}

void qvSpeedometer::DisplaySpeedometer(bool display) {
    if (GameObject* background = speedometerBG.Resolve()) {
        background->SetActive(display);
    }
}

void qvSpeedometer::SetSpeed(int speed, float rpm, int gear) {
    if (Text* label = speedText.Resolve()) {
        label->SetText(std::to_string(speed));
    }
    if (Transform* needle = needleTransform.Resolve()) {
        // An engine without an RPM range keeps the needle at rest instead of dividing by nothing.
        const float angle = engineRPM.max == 0.0f
                                ? needleAngle.min
                                : QIXMath::Remap(rpm, 0.0f, engineRPM.max, needleAngle.min, needleAngle.max);
        needle->SetRotation(Quaternion::Euler(0.0f, 0.0f, angle));
    }
    // Only the sign of the gear counts: -1 shows R, 0 shows N, and 1 or 5 both show D. Text and
    // colour are set together, so no colour remains from the previous gear.
    if (Text* label = gearText.Resolve()) {
        if (gear == 0) {
            label->SetText("N");
            label->color = neutralColor;
        } else if (gear < 0) {
            label->SetText("R");
            label->color = negativeColor;
        } else {
            label->SetText("D");
            label->color = positiveColor;
        }
    }
}

// Changes only the upper end of the scale. Unlike InitilaizeMaxHealth it does not refill the
// slider.
void qvSpeedometer::OnChangeMaxHealth(float value) {
    if (Slider* slider = healthSlider.Resolve()) {
        slider->SetMaxValue(value);
    }
}

void qvSpeedometer::OnChangeMaxStamina(float value) {
    if (Slider* slider = staminaSlider.Resolve()) {
        slider->SetMaxValue(value);
    }
}

// Expects the plain amount, not a fraction: on a maximum of 150, a value of 75 stands at half.
void qvSpeedometer::OnChangedHealth(float value) {
    if (Slider* slider = healthSlider.Resolve()) {
        slider->SetValue(value);
    }
}

void qvSpeedometer::OnChangeStamina(float value) {
    if (Slider* slider = staminaSlider.Resolve()) {
        slider->SetValue(value);
    }
}

// SetSpeed and the three initialisers are not registered as operations; they are reached from
// code.
void qvSpeedometer::Describe(TypeTable<qvSpeedometer>& table) {
    table.Base<qvBehaviour>();
    table.Field("speedometerBG", &qvSpeedometer::speedometerBG);
    table.Field("needleTransform", &qvSpeedometer::needleTransform);
    table.Field("needleAngle", &qvSpeedometer::needleAngle);
    table.Field("engineRPM", &qvSpeedometer::engineRPM);
    table.Field("speedText", &qvSpeedometer::speedText);
    table.Field("gearText", &qvSpeedometer::gearText);
    table.Field("healthSlider", &qvSpeedometer::healthSlider);
    table.Field("staminaSlider", &qvSpeedometer::staminaSlider);
    table.Field("positiveColor", &qvSpeedometer::positiveColor);
    table.Field("neutralColor", &qvSpeedometer::neutralColor);
    table.Field("negativeColor", &qvSpeedometer::negativeColor);
    table.Operation("ResetRPMNeedle", &qvSpeedometer::ResetRPMNeedle);
    table.Operation("DisplaySpeedometer", &qvSpeedometer::DisplaySpeedometer);
    table.Operation("OnChangeMaxHealth", &qvSpeedometer::OnChangeMaxHealth);
    table.Operation("OnChangeMaxStamina", &qvSpeedometer::OnChangeMaxStamina);
    table.Operation("OnChangedHealth", &qvSpeedometer::OnChangedHealth);
    table.Operation("OnChangeStamina", &qvSpeedometer::OnChangeStamina);
}
