/*
 * Keeps the weapons' targets in static state shared by the whole program, so values set in one
 * scene last until they are replaced or Clear runs.
 */
#include "addon/vehicles/VehicleWeaponTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

Ref<Transform> VehicleWeaponTargets::LockedTarget() {
    return lockedTarget_;
}

void VehicleWeaponTargets::SetLockedTarget(Ref<Transform> target) {
    lockedTarget_ = target;
}

Ref<Transform> VehicleWeaponTargets::Player() {
    // A player set explicitly wins. Otherwise the tag is searched again on every call, while the
    // offset remains whatever was last set.
    if (player_) {
        return player_;
    }
    GameObject* tagged = GameObject::FindWithTag(kPlayerTag);
    return tagged != nullptr ? Ref<Transform>(&tagged->GetTransform()) : Ref<Transform>();
}

Vector3 VehicleWeaponTargets::PlayerOffset() {
    return playerOffset_;
}

void VehicleWeaponTargets::SetPlayer(Ref<Transform> player, Vector3 offset) {
    player_ = player;
    playerOffset_ = offset;
}

void VehicleWeaponTargets::Clear() {
    lockedTarget_ = {};
    player_ = {};
    playerOffset_ = Vector3(0.0f, 1.0f, 0.0f);
}
