#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class Animator;
class GameObject;
}  // namespace engine

class TouchJoystick;
class qvVWLauncher;

// Animates a ridden body (robot, dinosaur, helicopter) from the virtual axes "Horizontal" and "Vertical" and
// fires its mounted guns on the virtual button "Shoot": the launcher in `weapon` once per press when set,
// otherwise guns 0 and 1 every frame the button is held (their own rate and ammunition decide what leaves).
// Lives on the body; whatever carries the body moves it.
class RobotController final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> robot;          // the body model; carries the vehicle gun launcher the hub refills
    float moveSpeed = 5.0f;                         // declared; the body is moved by its carrier
    float rotationSpeed = 700.0f;                   // declared; the body is turned by its carrier
    engine::Ref<engine::Animation> robotAnimation;  // "Walk" and "Idle"
    engine::Ref<engine::Animator> robotAnimatior;   // spelling fixed by design; bool "isWalking"
    std::vector<engine::Ref<engine::GameObject>> guns;          // entries 0 and 1 fire when there is no weapon
    std::vector<engine::Ref<engine::Animation>> gunAnimations;  // built at start, one slot per gun ("Shoot")
    engine::Ref<TouchJoystick> joystick;    // the scene's stick, taken at start; the body reads the virtual axes
    std::string shootButtonName = "Fire1";  // declared; shooting reads the virtual button "Shoot"
    std::vector<engine::Ref<engine::GameObject>> shootingParticleSystems;  // muzzle effects while shooting
    bool isShooting = false;
    engine::Ref<qvVWLauncher> weapon;  // fired instead of the guns when set

    static void Describe(engine::TypeTable<RobotController>& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Animate(float h, float v);
    void FireGuns();
    void ShowEffects(bool shown);
};
