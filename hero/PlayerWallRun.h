#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Rigidbody;
}

// Moves a rigid-body character about a building wall with the keyboard: the engine's "Horizontal" and
// "Vertical" axes set its velocity left, right or up each frame (held still otherwise, so it clings), and Space
// jumps while it stands on a building. Lives on the character beside its own Rigidbody; talks to neither the hero
// controller nor the hub.
class PlayerWallRun final : public engine::Behaviour {
public:
    enum class MovementState { Idle = 0, Left = 1, Right = 2, Up = 3 };

    // Axis values at or below this count as no input.
    static constexpr float kInputDeadZone = 0.1f;
    static constexpr float kGroundProbeLength = 0.1f;  // meters below the body

    float moveSpeed = 5.0f;           // meters per second on the wall
    float jumpForce = 10.0f;          // vertical speed a jump sets, meters per second
    engine::LayerMask buildingLayer;  // what the ground test stands on
    bool canMove = true;              // gates the whole per-frame step
    bool isGrounded = false;
    bool detectedBuilding = false;  // set on touching a building
    MovementState currentMovementState = MovementState::Idle;
    engine::Ref<engine::Rigidbody> rb;  // its own, taken at the start step

    static void Describe(engine::TypeTable<PlayerWallRun>& table);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // True when a jump set the vertical speed this frame.
    [[nodiscard]] bool TryJump(engine::Rigidbody& body) const;
    [[nodiscard]] static MovementState ReadMovementState();
    void Move(engine::Rigidbody& body, bool jumped) const;
};
