/*
 * Resolves the target registry again on each call and keeps no reference of its own, so an answer
 * follows the registry present at that moment. A missing link gives an empty reference or a zero
 * offset instead of an error.
 */
#include "addon/core/VehicleWeaponTargets.h"

#include "addon/abilities/qvTarget.h"
#include "addon/abilities/qvTargetManager.h"
#include "engine/core/Transform.h"

using namespace engine;

bool VehicleWeaponTargets::HasRegistry() {
    return qvTargetManager::Instance().IsValid();
}

Ref<Transform> VehicleWeaponTargets::LockedTarget() {
    const qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    const qvTarget* current = registry != nullptr ? registry->currentTarget.Resolve() : nullptr;
    return current != nullptr ? current->tr : Ref<Transform>();
}

Ref<Transform> VehicleWeaponTargets::Player() {
    const qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    return registry != nullptr ? registry->playerTransform : Ref<Transform>();
}

// Zero can also be a real offset, so it does not tell whether a registry exists; HasRegistry does.
Vector3 VehicleWeaponTargets::PlayerOffset() {
    const qvTargetManager* registry = qvTargetManager::Instance().Resolve();
    return registry != nullptr ? registry->playerOffset : Vector3::zero;
}
