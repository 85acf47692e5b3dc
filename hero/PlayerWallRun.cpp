/*
 * Turns each frame's keyboard state into one velocity for the character's Rigidbody. Start caches
 * the body; Update probes the ground, tries the jump, reads the direction and then writes the
 * movement. That order matters, because the jump needs the fresh isGrounded and Move needs to know
 * whether a jump happened. Contacts arrive separately and raise detectedBuilding, which the
 * movement does not read.
 */
#include "hero/PlayerWallRun.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr std::string_view kBuildingsTag = "Buildings";

}  // namespace

void PlayerWallRun::Start() {
    rb = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (!rb.IsValid()) {
        Debug::LogWarning("PlayerWallRun: '{}' has no Rigidbody to move on walls", GetGameObject().GetName());
    }
}

void PlayerWallRun::Update() {
    if (!canMove) {
        return;
    }
    // Measured before the body is looked up, so isGrounded stays current even without a Rigidbody
    // to move; with canMove off it keeps its last value.
    isGrounded =
        Physics::Raycast(GetTransform().GetPosition(), Vector3::down, kGroundProbeLength, buildingLayer).has_value();
    Rigidbody* body = rb.Resolve();
    if (body == nullptr) {
        return;
    }

    const bool jumped = TryJump(*body);
    currentMovementState = ReadMovementState();
    Move(*body, jumped);
}

void PlayerWallRun::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject.Resolve();
    if (other == nullptr || !other->CompareTag(kBuildingsTag)) {
        return;
    }
    Debug::Log("Collided with building!");
    detectedBuilding = true;
}

bool PlayerWallRun::TryJump(Rigidbody& body) const {
    if (!Input::GetKeyDown(KeyCode::Space) || !isGrounded) {
        return false;
    }
    Vector3 velocity = body.GetVelocity();
    // Replaces the vertical speed instead of adding to it, so a jump leaves at jumpForce whatever
    // the speed was: -3 becomes 10.
    velocity.y = jumpForce;
    body.SetVelocity(velocity);
    return true;
}

PlayerWallRun::MovementState PlayerWallRun::ReadMovementState() {
    const float h = Input::GetAxis("Horizontal");
    const float v = Input::GetAxis("Vertical");
    // The horizontal axis is tested first and wins over the vertical: h = 0.5 with v = 1 gives
    // Right. For v the magnitude is tested, so either sign gives Up.
    if (Mathf::Abs(h) > kInputDeadZone) {
        return h > 0.0f ? MovementState::Right : MovementState::Left;
    }
    if (Mathf::Abs(v) > kInputDeadZone) {
        return MovementState::Up;
    }
    return MovementState::Idle;
}

// The wall movement owns x and y; z (toward or away from the wall) is left to the physics. On the frame of a
// jump the jump's vertical speed stands, or the step below would cancel it before the body ever left.
void PlayerWallRun::Move(Rigidbody& body, bool jumped) const {
    const Transform& self = GetTransform();
    Vector3 planar;
    switch (currentMovementState) {
        case MovementState::Up: planar = self.GetUp() * moveSpeed; break;
        case MovementState::Right: planar = self.GetRight() * moveSpeed; break;
        case MovementState::Left: planar = -self.GetRight() * moveSpeed; break;
        case MovementState::Idle: break;
    }
    Vector3 velocity = body.GetVelocity();
    // In Idle planar stays zero, so x stops and, without a jump, y is set back to 0 against
    // gravity each frame.
    velocity.x = planar.x;
    if (!jumped) {
        velocity.y = planar.y;
    }
    body.SetVelocity(velocity);
}

void PlayerWallRun::Describe(TypeTable<PlayerWallRun>& table) {
    table.Field("moveSpeed", &PlayerWallRun::moveSpeed);
    table.Field("jumpForce", &PlayerWallRun::jumpForce);
    table.Field("buildingLayer", &PlayerWallRun::buildingLayer);
    table.Field("canMove", &PlayerWallRun::canMove);
    table.Field("isGrounded", &PlayerWallRun::isGrounded);
    table.Field("detectedBuilding", &PlayerWallRun::detectedBuilding);
    table.Field("currentMovementState", &PlayerWallRun::currentMovementState);
    table.Field("rb", &PlayerWallRun::rb);
}
