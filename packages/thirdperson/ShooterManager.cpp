/*
 * Holds up to one gun per hand and passes shots and reloads to the current one. Every change of
 * hands through the setters goes through TakeWeapon, which also hands the gun its hit rules. A
 * timed reload starts in ReloadWeapon, is counted down by Update and ends in FinishReload, while
 * ReloadWeaponNow fills the clip in one call; the three share isReloading and reloadingWeapon_,
 * which have to change together.
 */
#include "packages/thirdperson/ShooterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/thirdperson/vItemManager.h"
#include "packages/thirdperson/vShooterWeapon.h"

#include <limits>

using namespace engine;

namespace {

constexpr float kAimDistance = 100.0f;  // meters: how far the aim reaches when nothing is in the way

}  // namespace

void ShooterManager::Start() {
    Init();
}

void ShooterManager::Update() {
    if (!isReloading) {
        return;
    }
    reloadTimer_ -= Time::deltaTime();
    if (reloadTimer_ <= 0.0f) {
        FinishReload();
    }
}

void ShooterManager::Init() {
    // One filled hand is enough to skip the search, so a character set up with a single gun
    // doesn't gain a second from its children.
    if (rightWeapon || leftWeapon) {
        return;
    }
    for (vShooterWeapon* weapon : GetGameObject().GetComponentsInChildren<vShooterWeapon>()) {
        Ref<GameObject> object(&weapon->GetGameObject());
        // The first gun found for a side wins; later ones for the same side stay children but are
        // not taken in hand.
        if (weapon->isLeftWeapon && !leftWeapon) {
            SetLeftWeapon(object);
        } else if (!weapon->isLeftWeapon && !rightWeapon) {
            SetRightWeapon(object);
        }
    }
}

void ShooterManager::SetRightWeapon(Ref<GameObject> weapon) {
    TakeWeapon(rightWeapon, weapon);
}

void ShooterManager::SetLeftWeapon(Ref<GameObject> weapon) {
    TakeWeapon(leftWeapon, weapon);
}

// A gun in the character's hands hits what the character aims at and never the character's own kind.
void ShooterManager::TakeWeapon(Ref<GameObject>& hand, Ref<GameObject> weapon) {
    hand = weapon;
    // A change in either hand drops a running reload, even when the other hand's gun was being
    // loaded. No rounds are lost by it, since the stock is touched only when a reload ends.
    if (isReloading) {
        isReloading = false;
        reloadingWeapon_ = {};
    }
    GameObject* object = weapon.Resolve();
    vShooterWeapon* gun = object != nullptr ? object->GetComponent<vShooterWeapon>() : nullptr;
    // An empty reference, or an object without a gun, still replaces what the hand held; there is
    // just nothing to configure.
    if (gun == nullptr) {
        return;
    }
    gun->hitLayer = damageLayer;
    gun->ignoreTags = ignoreTags;
}

Ref<vShooterWeapon> ShooterManager::GetCurrentWeapon() const {
    // The order of this list gives the right hand precedence. A hand whose object carries no gun
    // is passed over, so the left gun can still be the current one.
    for (const Ref<GameObject>& hand : {rightWeapon, leftWeapon}) {
        if (const GameObject* object = hand.Resolve()) {
            if (vShooterWeapon* gun = object->GetComponent<vShooterWeapon>()) {
                return Ref<vShooterWeapon>(gun);
            }
        }
    }
    return {};
}

bool ShooterManager::HasWeapon() const {
    return GetCurrentWeapon().IsValid();
}

void ShooterManager::Shoot(Vector3 aimPosition) {
    vShooterWeapon* gun = GetCurrentWeapon().Resolve();
    if (gun == nullptr || isReloading) {
        return;
    }
    bool dryClick = false;
    // The callback writes to a local by reference and the result is read on the next line, so it
    // has to run before ShootAt returns. If it isn't called at all, dryClick stays false and no
    // reload starts.
    gun->ShootAt(aimPosition, Ref<Transform>(&GetTransform()), [&dryClick](bool shot) { dryClick = !shot; });
    if (dryClick && gun->autoReload) {
        ReloadWeapon();
    }
}

void ShooterManager::ReloadWeapon() {
    Ref<vShooterWeapon> current = GetCurrentWeapon();
    vShooterWeapon* gun = current.Resolve();
    // The stock is only looked at here, not reduced; FinishReload takes the rounds.
    if (gun == nullptr || isReloading || gun->IsFull() || GetAmmoStock(*gun) <= 0) {
        return;
    }
    isReloading = true;
    // Remembered so that FinishReload can tell whether this gun is still the current one.
    reloadingWeapon_ = current;
    reloadTimer_ = gun->reloadTime;
    gun->onReload.Invoke();
    onReloadWeapon.Invoke();
}

void ShooterManager::ReloadWeaponNow(AmmoSource source) {
    vShooterWeapon* gun = GetCurrentWeapon().Resolve();
    if (gun == nullptr) {
        return;
    }
    // Ends a timed reload already under way, otherwise Update would finish it later and load the
    // gun a second time.
    isReloading = false;
    reloadingWeapon_ = {};
    // With 12 rounds missing and 5 in stock, Stock loads 5 and Free loads 12, leaving the stock as
    // it was.
    int rounds = source == AmmoSource::Free ? gun->GetMissingAmmo() : TakeFromStock(*gun, gun->GetMissingAmmo());
    gun->Reload(rounds);
    onFinishReloadWeapon.Invoke();
}

// The rounds are counted when the reload ends, so ammunition picked up meanwhile still goes in.
void ShooterManager::FinishReload() {
    isReloading = false;
    vShooterWeapon* gun = reloadingWeapon_.Resolve();
    reloadingWeapon_ = {};
    // Only the gun the reload began with is filled, and only while it is still the current one;
    // otherwise the stock stays untouched.
    if (gun == nullptr || gun != GetCurrentWeapon().Resolve()) {
        return;
    }
    gun->Reload(TakeFromStock(*gun, gun->GetMissingAmmo()));
    onFinishReloadWeapon.Invoke();
}

int ShooterManager::GetAmmoStock(const vShooterWeapon& weapon) const {
    const vItemManager* items = GetGameObject().GetComponent<vItemManager>();
    if (weapon.ammoID == vShooterWeapon::kEndlessAmmoStock || items == nullptr) {
        // The largest int stands for endless, which passes the "nothing to load" test in
        // ReloadWeapon. It is a marker to compare with; adding to it would overflow.
        return std::numeric_limits<int>::max();
    }
    return items->GetAmmoCount(weapon.ammoID);
}

int ShooterManager::TakeFromStock(const vShooterWeapon& weapon, int count) {
    vItemManager* items = GetGameObject().GetComponent<vItemManager>();
    if (weapon.ammoID == vShooterWeapon::kEndlessAmmoStock || items == nullptr) {
        // Endless stock grants the full request and counts nothing down. The condition has to
        // match the one in GetAmmoStock, or a reload could start on rounds that can't be taken.
        return count;
    }
    return items->UseAmmo(weapon.ammoID, count);
}

Vector3 ShooterManager::FindAimPoint(Vector3 origin, Vector3 direction) const {
    Ray ray(origin, direction);
    // Trigger volumes are ignored, so aiming passes through zones and sensors.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, kAimDistance, damageLayer, QueryTriggerInteraction::Ignore)) {
        const Collider* collider = hit.collider.Resolve();
        if (collider != nullptr && !collider->GetGameObject().GetTransform().IsChildOf(GetTransform())) {
            return hit.point;
        }
    }
    // From (0, 1, 0) along (0, 0, 1) with nothing in the way, the aim point is (0, 1, 100).
    return ray.origin + ray.direction * kAimDistance;
}

void ShooterManager::Describe(TypeTable<ShooterManager>& table) {
    table.Field("rightWeapon", &ShooterManager::rightWeapon);
    table.Field("leftWeapon", &ShooterManager::leftWeapon);
    table.Field("useLeftIK", &ShooterManager::useLeftIK);
    table.Field("useRightIK", &ShooterManager::useRightIK);
    table.Field("hipfireShot", &ShooterManager::hipfireShot);
    table.Field("ignoreTags", &ShooterManager::ignoreTags);
    table.Field("damageLayer", &ShooterManager::damageLayer);
    table.Operation("ReloadWeapon", &ShooterManager::ReloadWeapon);
}
