#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

class TouchJoystick;

// The player's helicopter: lift and thrust from an engine force the player raises and lowers. Lives on each
// helicopter object the hub activates.
//
// So far the engine force and the stick; the flight itself arrives with the helicopter work.
class HelicopterController final : public engine::Behaviour {
public:
    static constexpr float kMaxEngineForce = 20.0f;

    engine::Ref<TouchJoystick> joystick;  // whose axis names steer it; the scene's stick when the scene sets none

    // Always within 0..kMaxEngineForce: writes are clamped (a negative value stores 0).
    [[nodiscard]] float GetEngineForce() const { return engineForce_; }
    void SetEngineForce(float value);

    static void Describe(engine::TypeTable<HelicopterController>& table);

protected:
    void Start() override;

private:
    float engineForce_ = 0.0f;
};
