#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

class TouchJoystick;

// Swims the player's dolphin from the virtual axes "Horizontal" (turn) and "Vertical" (forward): Left Shift dives
// and boosts, Space rises and, in water, jumps. Lives on the animal object the hub activates at its marker; it
// counts as in water while it touches an object tagged "Water".
class DolphinController final : public engine::Behaviour {
public:
    float swimSpeed = 10.0f;     // declared; the forward speed is currentSpeed
    float rotationSpeed = 3.0f;  // degrees per frame at full side stick
    float diveSpeed = 2.0f;      // degrees of pitch per frame while diving or rising
    float boostMultiplier = 2.0f;
    float normalSpeed = 10.0f;   // meters per second at full stick
    float currentSpeed = 10.0f;  // normalSpeed from the start step
    float jumpForce = 20.0f;     // upward impulse of a jump
    bool isInWater = true;
    bool isJumping = false;
    engine::Ref<engine::AudioSource> swimSound;     // not driven here
    engine::Ref<engine::AudioSource> splashSound;   // played on a jump
    engine::Ref<engine::Rigidbody> rb;              // own, at start
    engine::Ref<engine::Animator> dolphinAnimator;  // own, at start
    engine::Ref<TouchJoystick> joystick;  // the scene's stick, taken at start; the animal reads the virtual axes
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;

    static void Describe(engine::TypeTable<DolphinController>& table);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Move();
    void Jump();
    void Boost();
    void Animate();
};
