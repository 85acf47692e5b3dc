#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

// A first-person walker: the mouse turns the body and tilts its child "Camera", the move axes walk it through the
// engine's character controller with gravity, faster while left shift is held. Lives on the walker's root beside
// its character controller; locks the cursor at start.
class CharacterControl final : public engine::Behaviour {
public:
    static constexpr float kPitchLimit = 70.0f;  // degrees up and down
    static constexpr float kSprintFactor = 1.4f;

    float speed = 6.0f;          // meters per second
    float sensitivity = 100.0f;  // degrees per second per unit of mouse axis
    float xRotation = 0.0f;      // pitch as accumulated, unclamped
    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::CharacterController> charController;

    static void Describe(engine::TypeTable<CharacterControl>& table);

protected:
    void Start() override;
    void Update() override;
};
