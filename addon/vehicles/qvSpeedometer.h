#pragma once

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvFloatMinMax.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

// The motorcycle's gauge: speed as text, engine RPM as a turning needle, the gear as a coloured letter, and
// health and stamina as two optional sliders. Lives among the motorcycle's children; the motorcycle shows it
// with the engine and sets it from its input update.
class qvSpeedometer : public qvBehaviour {
public:
    engine::Ref<engine::GameObject> speedometerBG;
    engine::Ref<engine::Transform> needleTransform;
    qvFloatMinMax needleAngle{180.0f, -90.0f, 0.0f};  // degrees at RPM 0 and at the maximum
    qvFloatMinMax engineRPM;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> gearText;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> staminaSlider;
    engine::Color positiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color neutralColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color negativeColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Spellings of the three initialisers fixed by design.
    virtual void InitilaizeEngineRPM(float min, float max);
    virtual void ResetRPMNeedle();
    virtual void InitilaizeMaxHealth(float value);
    virtual void InitilaizeMaxStamina(float value);
    virtual void DisplaySpeedometer(bool display);
    virtual void SetSpeed(int speed, float rpm, int gear);
    virtual void OnChangeMaxHealth(float value);
    virtual void OnChangeMaxStamina(float value);
    virtual void OnChangedHealth(float value);
    virtual void OnChangeStamina(float value);

    static void Describe(engine::TypeTable<qvSpeedometer>& table);

protected:
    void OnDisable() override;
};
