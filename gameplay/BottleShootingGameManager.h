#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"

// The bottle-shooting mode. One in the scene; the hub holds it and starts it from its marker.
//
// Only the class for now, so the hub can point at it; the mode itself arrives with its own work.
class BottleShootingGameManager final : public engine::Behaviour {
public:
    bool levelAccepted = false;  // the player took the level the mode offered

    // Takes the offered level; the level itself arrives with the mode's own work.
    void AcceptLevel();

    static void Describe(engine::TypeTable<BottleShootingGameManager>& table);
};
