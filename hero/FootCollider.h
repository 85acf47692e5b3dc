#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeTable.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class BuffaloController;
class PlayerSkinsHandler;

// A limb hit volume of the hero and of the animal bodies: lives on a box collider's object that an attack opens
// for its hit window (the hero builds its two at start). Its punch routine waits the attack's wind-up, pushes the
// struck body away, shows the hit particle, blows a struck traffic car up and ends the attack, for the gorilla
// body, the bull or the hero, whichever is attacking.
class FootCollider final : public engine::Behaviour {
public:
    static constexpr float kPushForce = 100000.0f;  // the push always uses this, whatever kickForce says
    static constexpr float kPushUpward = 100.0f;
    static constexpr float kSettleSeconds = 0.5f;    // from the push to the car's explosion
    static constexpr float kParticleSeconds = 1.0f;  // lifetime of a hit particle

    float kickForce = 100000.0f;
    engine::Ref<engine::Rigidbody> otherRigidbody;  // the struck body; kept between attacks
    engine::Ref<BuffaloController> _BuffaloController;
    bool isActive = false;                                 // cleared when a window opens
    engine::Ref<engine::GameObject> heldVehicle;           // the explosion made for a struck car
    engine::Ref<engine::GameObject> attackParticleSystem;  // the hit particle of the last hit

    // Opens a hit window: the punch routine lands `time` seconds (game time) from now.
    void EnableThis(float time);
    void ActivePunchState(float wait);
    engine::Routine Punch(float wait);
    // Blows up the traffic car of otherRigidbody; a struck body that is no traffic car is left alone.
    void InstantiateDummyCar();
    // Gives the hero its controls back (bound by name in the attack animations).
    void EnableControlsInvoke();

    static void Describe(engine::TypeTable<FootCollider>& table);

private:
    engine::Routine GorillaAttack(PlayerSkinsHandler& hub);
    engine::Routine BuffaloAttack(PlayerSkinsHandler& hub);
    engine::Routine HeroAttack();
    // Stops the struck car's driving, frees its body and pushes it away from this limb's root.
    void PushStruckBody(engine::Rigidbody& body);
    void ShowHitParticle(const engine::GameObject& particle, engine::Transform* foot, engine::Transform* hand,
                         int attack);
    void SpendPunchCharge(PlayerSkinsHandler& hub) const;
};
