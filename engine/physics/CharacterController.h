#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {

template <typename T>
class TypeTable;

// What a Move touched, as bits: below (walkable ground), at the sides (walls, steep slopes), above (a ceiling).
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasCollisionFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// A walker that is moved by code rather than by forces: an upright capsule swept through the world that slides
// along what it meets, climbs steps up to stepOffset and slopes up to slopeLimit, and knows whether it stands on
// the ground. It is not a rigid body: nothing pushes it, and it pushes nothing. It moves its own transform; the
// capsule is `center`, `height` and `radius` in the object's space; it is swept skinWidth thinner, so it may
// touch surfaces but never starts a move inside one.
class CharacterController final : public Behaviour {
public:
    static constexpr int kMaxSlides = 4;  // surfaces met in one move before the rest of it is dropped

    Vector3 center{0.0f, 1.0f, 0.0f};
    float height = 2.0f;           // meters, end to end
    float radius = 0.5f;           // meters
    float slopeLimit = 45.0f;      // degrees: steeper ground is a wall
    float stepOffset = 0.3f;       // meters: ledges up to this high are stepped onto
    float skinWidth = 0.02f;       // meters kept between the capsule and surfaces
    float minMoveDistance = 0.0f;  // meters: shorter moves are not made
    int layerMask = ~(1 << 2);     // what the capsule collides with: all but Ignore Raycast

    // Sweeps the capsule by `motion` (meters, world space) and returns what it touched. Ground under the capsule
    // counts only for a move with a downward part.
    CollisionFlags Move(Vector3 motion);
    // Walks at `speed` (meters per second, horizontal; its y is ignored) for this frame, falling under gravity.
    // Returns whether it stands on the ground afterwards.
    bool SimpleMove(Vector3 speed);

    [[nodiscard]] bool isGrounded() const { return isGrounded_; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }
    // Meters per second the last move actually travelled.
    [[nodiscard]] Vector3 velocity() const { return velocity_; }

    static void Describe(TypeTable<CharacterController>& table);

private:
    struct Capsule {
        Vector3 top;
        Vector3 bottom;
    };

    [[nodiscard]] Capsule GetCapsuleAt(Vector3 position) const;
    // Slides from `position` by `motion`; adds to `flags` and returns where it ended.
    [[nodiscard]] Vector3 Slide(Vector3 position, Vector3 motion, CollisionFlags& flags) const;
    // A blocked horizontal move tried again from stepOffset higher, then set back down on what is there; empty when
    // that does not get further or lands on nothing walkable.
    [[nodiscard]] std::optional<Vector3> TryStep(Vector3 position, Vector3 motion) const;
    [[nodiscard]] bool IsWalkable(Vector3 normal) const;

    bool isGrounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;  // meters per second downward, for SimpleMove
};

}  // namespace engine
