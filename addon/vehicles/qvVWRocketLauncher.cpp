/*
 * Fires volleys from the selected rocket racks and keeps the launcher's bookkeeping in step with
 * them. Shoot passes its checks, asks GetWeaponList for racks, and sends each through FireWeapon,
 * which picks an aimed or a straight shot. The ammunition total, shootTimestamp and OnLaunch
 * follow once per volley, however many racks fired. RepeatShoot drives the same steps from its own
 * timer, and ReloadFakeWeapon brings a hidden rocket model back later.
 */
#include "addon/vehicles/qvVWRocketLauncher.h"

#include "addon/vehicles/qvVWRocketDetector.h"
#include "addon/vehicles/qvVWRocketWeapon.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void qvVWRocketLauncher::Awake() {
    qvVWLauncher::Awake();
    if (isPlayer) {
        notifyLaunch = false;
    }
    // Each weapon gets its own copy of the delays, and ReloadFakeWeapon reads that copy, not the
    // launcher's field.
    BuildHolders<qvVWRocketWeapon>([this](qvVWRocketWeapon& weapon) {
        weapon.launchDelay = launchDelay;
        weapon.reloadFakeRocketDelay = reloadFakeRocketDelay;
    });
}

bool qvVWRocketLauncher::IsInTargetAngle() const {
    float angle = TargetAimAngle();
    return angle >= 0.0f && angle <= maxTargetAimAngle;
}

bool qvVWRocketLauncher::GetAimPosition(Vector3& aimPosition) const {
    float angle = TargetAimAngle();
    Ref<Transform> target = CurrentTarget();
    // The zero cone needs its own test: a target dead ahead has angle 0, which would pass the
    // comparison at the end.
    if (angle < 0.0f || maxTargetAimAngle == 0.0f || !target) {
        aimPosition = Vector3::zero;
        return false;
    }
    // The position is written even when the target is outside the cone, so callers must go by the
    // result: at 25 degrees with a cone of 20 it is filled in but false is returned.
    aimPosition = target->GetPosition();
    return angle <= maxTargetAimAngle;
}

bool qvVWRocketLauncher::GetWeaponList(std::vector<Ref<qvVWRocketWeapon>>& list) {
    std::vector<Ref<vShooterWeaponBase>> selected;
    bool found = SelectWeapons(selected);
    list.clear();
    for (const Ref<vShooterWeaponBase>& weapon : selected) {
        // A weapon that no longer resolves stays in the list as an empty entry, so callers test
        // each one.
        list.emplace_back(static_cast<qvVWRocketWeapon*>(weapon.Resolve()));
    }
    return found;
}

void qvVWRocketLauncher::Shoot() {
    Shoot(CurrentTarget());
}

void qvVWRocketLauncher::FireWeapon(qvVWRocketWeapon& weapon, Ref<Transform> target) {
    Vector3 aim;
    bool aimed = GetAimPosition(aim);
    const Rigidbody* body = senderRb.Resolve();
    // Only the speed is kept, not its direction: a carrier moving at (3, 0, 4) gives 5.
    float senderVelocity = body != nullptr ? body->GetVelocity().magnitude() : 0.0f;
    if (aimed) {
        weapon.Shoot(aim, senderVelocity, sender, target);
    } else {
        weapon.Shoot(senderVelocity, sender, target);
    }
}

void qvVWRocketLauncher::WriteDebugLine() const {
    if (debugMode) {
        Debug::Log("[{}] Weapon Holder[{}], Weapon[{}]", weaponName, weaponHolderIndex,
                   weaponHolderList[static_cast<std::size_t>(weaponHolderIndex)].weaponIndex);
    }
}

void qvVWRocketLauncher::Shoot(Ref<Transform> target) {
    if (!isAvailable || !isOnAction || (needTarget && !target)) {
        return;
    }
    if (!IsShotDue()) {
        return;
    }
    std::vector<Ref<qvVWRocketWeapon>> selected;
    // Leaving here keeps shootTimestamp as it was and raises no OnLaunch.
    if (!GetWeaponList(selected)) {
        return;
    }
    for (const Ref<qvVWRocketWeapon>& weaponRef : selected) {
        qvVWRocketWeapon* weapon = weaponRef.Resolve();
        if (weapon == nullptr) {
            continue;
        }
        FireWeapon(*weapon, target);
        if (GameObject* dummy = weapon->dummyRocket.Resolve()) {
            dummy->SetActive(false);
        }
        StartRoutine(ReloadFakeWeapon(weaponRef));
        if (notifyLaunch && target) {
            if (qvVWRocketDetector* detector = target->GetComponent<qvVWRocketDetector>()) {
                detector->OnDetectedRocketLaunch(sender);
            }
        }
        WriteDebugLine();
    }
    UpdateTotalRemainAmmo();
    shootTimestamp = Time::time();
    OnLaunch.Invoke();
}

Routine qvVWRocketLauncher::ReloadFakeWeapon(Ref<qvVWRocketWeapon> weapon) {
    if (!weapon) {
        co_return;
    }
    co_await WaitSeconds(weapon->reloadFakeRocketDelay);
    // Resolved again because the rack may have been destroyed during the wait. A rack without
    // ammunition keeps its model hidden.
    qvVWRocketWeapon* rack = weapon.Resolve();
    if (rack == nullptr || !rack->HasAmmo()) {
        co_return;
    }
    if (GameObject* dummy = rack->dummyRocket.Resolve()) {
        dummy->SetActive(true);
    }
}

Routine qvVWRocketLauncher::RepeatShoot(int repeatCount, float frequency) {
    // Weapons and target are chosen afresh for each volley, and a round with no weapon still uses
    // up one repeat. The wait also follows the last volley: 3 repeats at 0.5 s fire at 0, 0.5 and
    // 1.0, and the handle is cleared at 1.5.
    for (int i = 0; i < repeatCount; ++i) {
        std::vector<Ref<qvVWRocketWeapon>> selected;
        if (GetWeaponList(selected)) {
            for (const Ref<qvVWRocketWeapon>& weaponRef : selected) {
                if (qvVWRocketWeapon* weapon = weaponRef.Resolve()) {
                    FireWeapon(*weapon, CurrentTarget());
                }
                WriteDebugLine();
            }
            UpdateTotalRemainAmmo();
            shootTimestamp = Time::time();
            OnLaunch.Invoke();
        }
        co_await WaitSeconds(frequency);
    }
    repeatShootCoroutine = {};
}

void qvVWRocketLauncher::Describe(TypeTable<qvVWRocketLauncher>& table) {
    table.Base<qvVWLauncher>();
    table.Field("maxTargetAimAngle", &qvVWRocketLauncher::maxTargetAimAngle);
    table.Field("launchDelay", &qvVWRocketLauncher::launchDelay);
    table.Field("reloadFakeRocketDelay", &qvVWRocketLauncher::reloadFakeRocketDelay);
    table.Field("notifyLaunch", &qvVWRocketLauncher::notifyLaunch);
}
