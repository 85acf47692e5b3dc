#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class PlayerSkinsHandler;
class SuperHero_CharacterController;
class UIManager;

// The player's trigger router (spelling fixed by design): lives on a trigger volume that moves with the hero
// (the hero's CollsionDetection object, with a kinematic body of its own). Every contact goes first to the hero's
// limb-hit handlers; then, unless the hero is busy with a run, a stone or a car, the touched object's tag decides
// what opens: a traffic car's enter button or a reward car's panel, a drivable car's enter button, the motorbike
// spot, the home, or a world marker's panel.
class colliiondetection final : public engine::Behaviour {
public:
    engine::Ref<SuperHero_CharacterController> characterController;  // set in the scene
    engine::Ref<PlayerSkinsHandler> _PlayerSkinsHandler;             // cached at start
    engine::Ref<UIManager> _UIManager;                               // cached at start

    static void Describe(engine::TypeTable<colliiondetection>& table);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    [[nodiscard]] bool IsHeroBusy(const PlayerSkinsHandler& hub) const;
    void EnterTrafficCarDoor(PlayerSkinsHandler& hub, UIManager& cars, engine::GameObject& door);
    void EnterMotorCycle(PlayerSkinsHandler& hub);
    void EnterMarker(PlayerSkinsHandler& hub, engine::GameObject& marker);
    void ExitMarker(PlayerSkinsHandler& hub, engine::GameObject& marker);
};
