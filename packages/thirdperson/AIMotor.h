#pragma once

#include "addon/core/qvCharacter.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/MovementSpeed.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

// The body of an AI character: health, ground, locomotion by velocity and the animator's movement floats. Lives
// on the character's root with a Rigidbody, a CapsuleCollider and an Animator. The controller above it sets the
// move direction and speed each frame (UpdateAI); the animator's move step (OnAnimatorMove, after each animator
// step) turns them into the body's velocity through ControlSpeed. The engine's clips carry no root motion, so
// that step is where the character moves. On death the animator's "IsDead" is set once and, with
// removeComponentsAfterDie, the body's physics and the AI's other behaviours are removed, leaving the corpse.
class AIMotor : public qvCharacter {
public:
    MovementSpeed freeSpeed{6.0f, 0.2f, 10.0f, false, false, 1.5f, 3.5f, 5.5f, 1.5f};
    MovementSpeed strafeSpeed{6.0f, 0.2f, 10.0f, false, false, 1.5f, 3.0f, 4.5f, 1.5f};
    engine::LayerMask groundLayer{1};
    float groundMinDistance = 0.25f;  // meters between the feet and the ground that still count as grounded
    bool removeComponentsAfterDie = false;

    // Movement asked for this frame. `input` is local (x right, z forward); its length is the strafe magnitude
    // (up to 0.5 walks, up to 1 runs, more sprints). `speedValue` is the same for free movement.
    engine::Vector3 input;
    float speedValue = 0.0f;
    engine::Vector3 moveDirection;  // world, flat
    bool isGrounded = true;
    bool isStrafing = false;
    bool isCrouching = false;
    bool lockMovement = false;
    bool lockRotation = false;
    float groundDistance = 0.0f;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    engine::Ref<engine::Animator> animator;

    // The frame step: ground, death, animator floats.
    virtual void UpdateAI();
    // The speed control: the body moves along moveDirection at `speed` meters per second, easing by the speed
    // set's smoothing; its vertical speed is kept.
    void ControlSpeed(float speed);
    // Asks for movement along `worldDirection` (flattened) at `speed` (the band value: 0.5 walk, 1 run, 1.5 sprint).
    void SetMove(engine::Vector3 worldDirection, float speed);
    void StopMove();
    // Turns toward `direction` (flattened) by one frame of the free rotation speed; nothing while rotation is locked.
    void RotateToward(engine::Vector3 direction);

    // Meters per second for a band value: walk up to 0.5, run up to 1, sprint above; 0 for no movement.
    [[nodiscard]] static float SpeedForBand(const MovementSpeed& speeds, float value);
    // The speed the current movement asks for: the strafe set by the input's length while strafing, else the
    // free set by the speed value; the crouch speed while crouching.
    [[nodiscard]] float GetBandSpeed() const;

    static void Describe(engine::TypeTable<AIMotor>& table);

protected:
    void Start() override;
    void Update() override;
    void OnAnimatorMove() override;

    void CheckGround();
    void UpdateAnimatorParameters();
    // Once, the frame the character is found dead.
    virtual void OnDeath();
    void RemoveComponents();

private:
    bool deathHandled_ = false;
};
