#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

class ControlPanel;
class HeliRotorController;
class TouchJoystick;
enum class PressedKeyCode;

// The player's helicopter: lift from an engine force the player raises and lowers (the virtual buttons
// "Mouse X" and "Mouse Y", or the keys of its ControlPanel), forward thrust, turning and tilt from the stick.
// Lives on each helicopter object the hub activates; forces act on HelicopterModel in the fixed step. Steering and
// tilt are off while it touches anything.
class HelicopterController final : public engine::Behaviour {
public:
    static constexpr float kMaxEngineForce = 20.0f;
    static constexpr float kRaiseStep = 0.5f;          // per frame while "Mouse X" is held
    static constexpr float kLowerStep = 0.6f;          // per frame while "Mouse Y" is held
    static constexpr float kMainRotorSpeed = 1280.0f;  // degrees per second
    static constexpr float kTailRotorSpeed = 1240.0f;

    engine::Ref<engine::AudioSource> HelicopterSound;  // not driven here
    engine::Ref<::ControlPanel> ControlPanel;          // source of keyboard commands
    engine::Ref<engine::Rigidbody> HelicopterModel;    // the body forces act on
    engine::Ref<HeliRotorController> MainRotorController;
    engine::Ref<HeliRotorController> SubRotorController;
    engine::Ref<TouchJoystick> joystick;  // whose axis names steer it; the scene's stick when the scene sets none
    float TurnForce = 3.0f;               // turning strength and turn smoothing rate
    float ForwardForce = 10.0f;           // thrust per unit of stick per unit of mass
    float ForwardTiltForce = 20.0f;       // degrees of pitch at full forward stick
    float TurnTiltForce = 30.0f;          // degrees of roll at full side stick
    float EffectiveHeight = 100.0f;       // world height where lift fades to zero
    float TurnTiltForcePercent = 1.5f;    // turn factor while moving forward
    float TurnForcePercent = 1.3f;        // yaw torque factor of the turn keys
    engine::Vector2 moveInput;            // x side stick, y forward stick, each -1..1
    engine::Vector2 tilt;                 // x roll, y pitch, degrees
    float turn = 0.0f;                    // smoothed turn value
    bool IsOnGround = true;               // touching something: steering is off
    bool isIncreaseButton = false;
    bool isPressing = false;

    // Always within 0..kMaxEngineForce: writes are clamped (a negative value stores 0).
    [[nodiscard]] float GetEngineForce() const { return engineForce_; }
    void SetEngineForce(float value);
    void IncreaseEngineForce();
    void DecreaseEngineForce();
    // Handler of ControlPanel::KeyPressed, once per fixed step with the keys held.
    void OnKeyPressed(const std::vector<PressedKeyCode>& keys);
    void HandleKeyboardInput() {}

    static void Describe(engine::TypeTable<HelicopterController>& table);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void ReadEngineButtons();
    void LiftProcess();
    void MoveProcess();
    void TiltProcess();
    void TurnByKey(engine::Rigidbody& body, float sign) const;
    void ShowExitButton() const;

    float engineForce_ = 0.0f;
};
