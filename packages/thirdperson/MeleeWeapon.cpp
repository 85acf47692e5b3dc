/*
 * Tells the melee manager where a weapon's hit sphere is and whether the weapon counts as held.
 */
#include "packages/thirdperson/MeleeWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

Vector3 MeleeWeapon::HitPoint() const {
    // The centre follows the weapon's object as the hand swings it; hitRadius does not pass
    // through the transform.
    return GetTransform().TransformPoint(hitCenter);
}

bool MeleeWeapon::IsHeld() const {
    return GetGameObject().IsActiveInHierarchy() && IsEnabled();
}

void MeleeWeapon::Describe(TypeTable<MeleeWeapon>& table) {
    table.Field("damage", &MeleeWeapon::damage);
    table.Field("hitCenter", &MeleeWeapon::hitCenter);
    table.Field("hitRadius", &MeleeWeapon::hitRadius);
    table.Field("attackID", &MeleeWeapon::attackID);
    table.Field("moveSetID", &MeleeWeapon::moveSetID);
    table.Field("recoilID", &MeleeWeapon::recoilID);
}
