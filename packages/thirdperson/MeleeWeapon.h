#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeTable.h"
#include "engine/core/Vector3.h"
#include "packages/thirdperson/DamageRecord.h"

// A weapon the character swings: its damage, the sphere it hits with, and the animator ids its attacks and move
// set play under. Lives on the weapon's object, held in a hand below the character; the melee manager tests its
// sphere while an attack window is open. A weapon whose object is inactive (hidden, holstered) is not held.
class MeleeWeapon final : public engine::Behaviour {
public:
    DamageRecord damage{20};
    engine::Vector3 hitCenter;  // local to the weapon's object
    float hitRadius = 0.4f;     // meters
    int attackID = 0;           // the animator's "AttackID" while this weapon attacks
    int moveSetID = 1;          // the animator's "MoveSet_ID" while this weapon is held
    int recoilID = 0;           // the animator's "RecoilID" when a swing recoils

    // World centre of the hit sphere.
    [[nodiscard]] engine::Vector3 HitPoint() const;
    // In a hand and shown.
    [[nodiscard]] bool IsHeld() const;

    static void Describe(engine::TypeTable<MeleeWeapon>& table);
};
