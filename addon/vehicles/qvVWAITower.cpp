/*
 * Drives a fixed turret's fire. Start decides once whether the turret can work at all, and Update
 * then lets FindTarget measure the player and runs the shot timer only while the player is
 * engaged. The launcher is shared state: it is switched on with this turret as its sender and
 * released again when the turret is disabled.
 */
#include "addon/vehicles/qvVWAITower.h"

#include "addon/core/QIXVector.h"
#include "addon/core/VehicleWeaponTargets.h"
#include "addon/vehicles/qvVWRocketLauncher.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvVWAITower::Start() {
    // The health starts like any health controller's: full when asked.
    qvHealthController::Start();
    tr = Ref<Transform>(&GetTransform());
    // Without a launcher or a target registry the turret stays unavailable, and Update does no
    // aiming.
    if (!rocketLauncher || !VehicleWeaponTargets::HasRegistry()) {
        SetIsAvailable(false);
        return;
    }
    shootTimer = 0.0f;
    SwitchLauncherOn();
    SetIsAvailable(true);
}

// Covers a turret enabled again after OnDisable cleared the launcher. Before Start has made it
// available, this does nothing and Start does the switching.
void qvVWAITower::OnEnable() {
    if (IsAvailable()) {
        SwitchLauncherOn();
    }
}

void qvVWAITower::OnDisable() {
    if (qvVWRocketLauncher* launcher = rocketLauncher.Resolve()) {
        launcher->sender = {};
        launcher->senderRb = {};
        launcher->isOnAction = false;
    }
}

void qvVWAITower::SwitchLauncherOn() {
    if (qvVWRocketLauncher* launcher = rocketLauncher.Resolve()) {
        launcher->SetEnable(Ref<Transform>(&GetTransform()), Ref<Rigidbody>(), true);
    }
}

void qvVWAITower::SetIsOnAction(bool value) {
    if (isOnAction != value) {
        isOnAction = value;
    }
}

void qvVWAITower::Update() {
    // The base update comes first, so health keeps running even when the turret cannot fire.
    qvHealthController::Update();
    if (!IsAvailable() || IsDead() || !FindTarget()) {
        return;
    }
    qvVWRocketLauncher* launcher = rocketLauncher.Resolve();
    if (launcher == nullptr) {
        return;
    }
    // Time counts only while the player is engaged, and losing the player does not reset it. With
    // a shootFrequency of 2, which acts as seconds between shots, 1.5 s of contact, a break and
    // another 0.5 s fire a rocket.
    shootTimer += Time::deltaTime();
    if (shootTimer >= launcher->shootFrequency) {
        shootTimer = 0.0f;
        launcher->Shoot();
    }
}

bool qvVWAITower::FindTarget() {
    Ref<Transform> playerRef = VehicleWeaponTargets::Player();
    const Transform* player = playerRef.Resolve();
    if (player == nullptr) {
        targetDistance.current = 0.0f;
        targetAngle.current = 0.0f;
        SetIsOnAction(false);
        return false;
    }
    Vector3 playerOffset = VehicleWeaponTargets::PlayerOffset();
    Vector3 aimPoint = player->TransformPoint(playerOffset);
    const Transform* sightPoint = myTarget.Resolve();
    // Without a sight point the line of sight starts one unit up.
    Vector3 sightOffset = sightPoint != nullptr ? sightPoint->GetLocalPosition() : Vector3::up;
    const Transform& self = GetTransform();
    bool inSight = QIXVector::IsInLineSight(&self, sightOffset, player, playerOffset, debugMode);
    Vector3 position = self.GetPosition();
    targetDistance.current = Vector3::Distance(position, aimPoint);
    Vector3 flat = aimPoint - position;
    flat.y = 0.0f;
    Vector3 forward = self.GetForward();
    // A player straight above or below leaves no flat direction to measure, so the angle counts as
    // 0, which is dead ahead.
    targetAngle.current = forward.magnitude() * flat.magnitude() < 1e-15f ? 0.0f : Vector3::Angle(forward, flat);
    // Both range ends are inclusive. With the defaults a player 50 m away at 60 degrees passes,
    // while one at 5 m is too close.
    SetIsOnAction(targetAngle.current <= targetAngle.origin && targetDistance.current >= targetDistance.min &&
                  targetDistance.current <= targetDistance.max && (inSight || !useObscured));
    return isOnAction;
}

void qvVWAITower::Describe(TypeTable<qvVWAITower>& table) {
    table.Base<qvHealthController>();
    table.Field("targetDistance", &qvVWAITower::targetDistance);
    table.Field("targetAngle", &qvVWAITower::targetAngle);
    table.Field("useObscured", &qvVWAITower::useObscured);
    table.Field("rocketLauncher", &qvVWAITower::rocketLauncher);
    table.Field("debugMode", &qvVWAITower::debugMode);
    table.Field("myTarget", &qvVWAITower::myTarget);
}
