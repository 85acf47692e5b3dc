#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

// Moves the player's crocodile or shark from the virtual axes "Vertical" (forward and back) and "Horizontal"
// (sideways), turning it towards where it goes, at a walking speed on land and a swimming speed while a short ray
// down finds an object tagged "Water"; "Fire1" attacks a target within reach. Lives on the creature object the
// hub activates.
class CrocodileController final : public engine::Behaviour {
public:
    float moveSpeed = 5.0f;                  // meters per second on land
    float swimSpeed = 3.0f;                  // meters per second in water
    float attackRange = 2.0f;                // meters
    float turnSpeed = 720.0f;                // degrees per second
    engine::Ref<engine::Transform> target;   // what "Fire1" attacks
    engine::Ref<engine::Animator> animator;  // own, at start
    engine::Ref<engine::Rigidbody> rb;       // own, at start

    // Whether the ray straight down (at most 1 m) from `position` meets a collider tagged "Water".
    [[nodiscard]] static bool IsOverWater(engine::Vector3 position);

    static void Describe(engine::TypeTable<CrocodileController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Move();
    void Attack();
};
