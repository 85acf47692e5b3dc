#include "engine/physics/CharacterController.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeTable.h"
#include "engine/physics/Physics.h"

#include <optional>

namespace engine {

namespace {

constexpr float kMinSweep = 1e-5f;  // meters: a shorter remainder is done

Vector3 Horizontal(Vector3 value) {
    value.y = 0.0f;
    return value;
}

}  // namespace

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!IsFinite(motion)) {
        return flags_;
    }
    Transform& self = GetTransform();
    const Vector3 start = self.GetPosition();
    if (motion.magnitude() < minMoveDistance) {
        return flags_;
    }

    CollisionFlags flags = CollisionFlags::None;
    const Vector3 across = Horizontal(motion);
    Vector3 position = Slide(start, across, flags);
    // Blocked on the level: a step may be in the way rather than a wall.
    if (HasCollisionFlag(flags, CollisionFlags::Sides) && stepOffset > 0.0f && isGrounded_) {
        const Vector3 left = across - Horizontal(position - start);
        if (std::optional<Vector3> stepped = TryStep(position, left)) {
            position = *stepped;
        }
    }
    position = Slide(position, Vector3(0.0f, motion.y, 0.0f), flags);

    self.SetPosition(position);
    flags_ = flags;
    isGrounded_ = HasCollisionFlag(flags, CollisionFlags::Below);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (position - start) / dt : Vector3::zero;
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::deltaTime();
    fallSpeed_ = isGrounded_ ? 0.0f : fallSpeed_ - Physics::GetGravity().y * dt;
    // A little push down even when standing keeps the walker on the ground down slopes and steps.
    const float down = Mathf::Max(fallSpeed_ * dt, stepOffset > 0.0f ? stepOffset : skinWidth * 2.0f);
    Move(Horizontal(speed) * dt + Vector3::down * down);
    if (isGrounded_) {
        fallSpeed_ = 0.0f;
    }
    return isGrounded_;
}

CharacterController::Capsule CharacterController::GetCapsuleAt(Vector3 position) const {
    const Vector3 centre = position + GetTransform().GetRotation() * center;
    const float half = Mathf::Max(height * 0.5f - radius, 0.0f);
    return Capsule{centre + Vector3::up * half, centre - Vector3::up * half};
}

Vector3 CharacterController::Slide(Vector3 position, Vector3 motion, CollisionFlags& flags) const {
    Vector3 remaining = motion;
    const bool startsUpward = motion.y > 0.0f;
    for (int slide = 0; slide < kMaxSlides && remaining.magnitude() > kMinSweep; ++slide) {
        const float distance = remaining.magnitude();
        const Vector3 direction = remaining / distance;
        // The swept capsule is skinWidth thinner than the walker, so a walker standing on the ground does not
        // start the sweep overlapping it (a sweep skips what it starts inside, and would fall through).
        const Capsule capsule = GetCapsuleAt(position);
        const float castRadius = Mathf::Max(radius - skinWidth, 0.01f);
        const std::optional<RaycastHit> hit =
            Physics::CapsuleCast(capsule.top, capsule.bottom, castRadius, direction, distance + skinWidth, layerMask,
                                 QueryTriggerInteraction::Ignore);
        if (!hit) {
            return position + remaining;
        }
        const float travel = Mathf::Max(hit->distance - skinWidth, 0.0f);
        position += direction * travel;
        // Met on the level above the step height, even a surface that faces up is in the way (the edge of a
        // ledge reports its top): the walk slides along it rather than over it.
        const float bottom = GetCapsuleAt(position).bottom.y - castRadius;
        if (motion.y == 0.0f && hit->point.y > bottom + stepOffset + skinWidth) {
            Vector3 wall = Horizontal(hit->normal);
            wall = wall.sqrMagnitude() > kMinSweep ? wall.normalized() : -direction;
            flags = flags | CollisionFlags::Sides;
            remaining = Horizontal(Vector3::ProjectOnPlane(direction * (distance - travel), wall));
            continue;
        }
        if (IsWalkable(hit->normal)) {
            flags = flags | CollisionFlags::Below;
        } else if (hit->normal.y < -0.5f) {
            flags = flags | CollisionFlags::Above;
        } else {
            flags = flags | CollisionFlags::Sides;
        }

        remaining = Vector3::ProjectOnPlane(direction * (distance - travel), hit->normal);
        // A wall or a too steep slope is not climbed by sliding up it.
        if (!IsWalkable(hit->normal) && !startsUpward && remaining.y > 0.0f) {
            remaining.y = 0.0f;
        }
        // Falling onto walkable ground ends the fall there rather than sliding down the slope.
        if (IsWalkable(hit->normal) && motion.y < 0.0f) {
            remaining = Vector3::zero;
        }
    }
    return position;
}

std::optional<Vector3> CharacterController::TryStep(Vector3 position, Vector3 motion) const {
    if (motion.magnitude() <= kMinSweep) {
        return std::nullopt;
    }
    CollisionFlags ignored = CollisionFlags::None;
    const Vector3 raised = Slide(position, Vector3::up * stepOffset, ignored);
    const float climbed = raised.y - position.y;
    // Far enough to get the capsule's middle over the edge; a shorter probe would leave it on the edge, from which
    // the next move slides it back down.
    const float probe = Mathf::Max(motion.magnitude(), radius);
    CollisionFlags across = CollisionFlags::None;
    const Vector3 forward = Slide(raised, motion.normalized() * probe, across);
    if (Horizontal(forward - raised).magnitude() <= kMinSweep) {
        return std::nullopt;
    }
    CollisionFlags landing = CollisionFlags::None;
    const Vector3 lowered = Slide(forward, Vector3::down * (climbed + skinWidth * 2.0f), landing);
    // Only a step that ends higher than it started counts: set down on the step's top or its edge (the next moves
    // slide it onto the top). Back down on the old level, the capsule could be left against the face it met.
    if (landing == CollisionFlags::None || lowered.y <= position.y + skinWidth) {
        return std::nullopt;
    }
    return lowered;
}

bool CharacterController::IsWalkable(Vector3 normal) const {
    return normal.y >= Mathf::Cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

void CharacterController::Describe(TypeTable<CharacterController>& table) {
    table.Field("center", &CharacterController::center);
    table.Field("height", &CharacterController::height);
    table.Field("radius", &CharacterController::radius);
    table.Field("slopeLimit", &CharacterController::slopeLimit);
    table.Field("stepOffset", &CharacterController::stepOffset);
    table.Field("skinWidth", &CharacterController::skinWidth);
    table.Field("minMoveDistance", &CharacterController::minMoveDistance);
    table.Field("layerMask", &CharacterController::layerMask);
}

}  // namespace engine
