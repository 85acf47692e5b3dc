#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TouchJoystick;

// Drives the bull and the gorilla body from the virtual axes. Lives on the body template the hub spawns.
//
// So far what the hub and the limb hit routine read, the stick taken at start and the switch-off of an attack
// box; the body's movement, attacks, hit volumes and sounds arrive with the bull and gorilla work.
class BuffaloController final : public engine::Behaviour {
public:
    // The newest body controller; empty until one is made.
    static inline engine::Ref<BuffaloController> Instance;

    bool BuffaloBool = false;  // this drives the bull
    bool GorillaBool = false;  // this drives the gorilla (its attack is on while set)
    int randomIndex = 0;       // last gorilla attack; 3 is the foot attack
    engine::Ref<engine::GameObject> SelectedPlayer;  // the traffic car the gorilla touched last
    engine::Ref<engine::Transform> RightHand;
    engine::Ref<engine::Transform> RightFoot;
    engine::Ref<engine::GameObject> attackParticleSystem;
    engine::Ref<TouchJoystick> joystick;  // the scene's stick, taken at start; the body reads the virtual axes
    // The gorilla's hand and foot hit volumes, each with its attack box; made by the body itself, never scene data.
    engine::Ref<engine::GameObject> RightHandCollider;
    engine::Ref<engine::GameObject> RightFootCollider;

    // Switches off the attack box of the last gorilla attack: the foot's for attack 3, the hand's for 0, 1, 2
    // and 4; nothing for any other attack. Called by the limb hit routine when the attack's window ends.
    void DisableFootCollider();

    static void Describe(engine::TypeTable<BuffaloController>& table);

protected:
    void Awake() override;
    void Start() override;
};
