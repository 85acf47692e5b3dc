#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// A limb hit volume of the hero and of the animal bodies: works with a trigger box collider on the same object,
// which an attack switches on for its hit window. Can be added at run time (the hero builds two at its start).
//
// So far only its settings and the entry the attacks call; the hit routine arrives with the limb attacks.
class FootCollider final : public engine::Behaviour {
public:
    float kickForce = 100000.0f;  // impulse scale of a limb hit
    bool isActive = false;        // a hit window is open

    // Opens a hit window `time` seconds (game time) from now.
    void EnableThis(float time);

    static void Describe(engine::TypeTable<FootCollider>& table);
};
