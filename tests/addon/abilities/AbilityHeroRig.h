#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "tests/support/EngineFixture.h"

#include <functional>

class qvThirdPersonController;
class qvThirdPersonInput;
namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

// A hero the way the gameplay scene builds one for the abilities: a capsule body on a ground plane, the
// third-person character's animator with hands to throw from, the add-on's controller and input. The abilities
// a test needs are added before the hero is switched on, so their start routines find everything in place.
class AbilityHeroRig : public testing_support::EngineFixture {
protected:
    // Builds the hero with its feet at `feet`, lets `addAbilities` add and set up the abilities, switches it on
    // and runs a few frames so the start routines have run.
    engine::GameObject& MakeHero(engine::Vector3 feet, const std::function<void(engine::GameObject&)>& addAbilities);

    // Holds `key` down for one frame, then lets it go the next.
    void PressKey(engine::KeyCode key);

    engine::GameObject* hero = nullptr;
    qvThirdPersonController* controller = nullptr;
    qvThirdPersonInput* input = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
};
