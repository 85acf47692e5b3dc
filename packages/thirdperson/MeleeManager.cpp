/*
 * Turns attack animations into hits. OnEnableAttack opens a window, and while it is open
 * FixedUpdate tests the sphere of each held weapon; a collider found there leads to damage, to a
 * recoil or to nothing. Both OnDisableAttack and a recoil close the window again. The list of
 * objects already hit lasts for one window, which keeps a swing from hurting the same object on
 * every step.
 */
#include "packages/thirdperson/MeleeManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "packages/thirdperson/DamageDelivery.h"
#include "packages/thirdperson/MeleeWeapon.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTriggerRecoil = Animator::StringToHash("TriggerRecoil");
constexpr int kRecoilID = Animator::StringToHash("RecoilID");

}  // namespace

void MeleeManager::Start() {
    animator_ = GetGameObject().GetComponent<Animator>();
}

void MeleeManager::OnAttackStart() {
    isAttacking = true;
}

void MeleeManager::OnEnableAttack() {
    isAttacking = true;
    attackWindowOpen_ = true;
    // Forgets the last swing's victims here rather than on closing, so each opened window can hurt
    // them again.
    hitThisSwing_.clear();
}

void MeleeManager::OnDisableAttack() {
    isAttacking = false;
    attackWindowOpen_ = false;
}

bool MeleeManager::HasLeftWeapon() const {
    const MeleeWeapon* weapon = leftWeapon.Resolve();
    return weapon != nullptr && weapon->IsHeld();
}

bool MeleeManager::HasRightWeapon() const {
    const MeleeWeapon* weapon = rightWeapon.Resolve();
    return weapon != nullptr && weapon->IsHeld();
}

int MeleeManager::GetMoveSetID(int fallback) const {
    // The right hand wins when both hold a weapon; the left one's id counts only while the right
    // is empty or hidden.
    if (HasRightWeapon()) {
        return rightWeapon.Resolve()->moveSetID;
    }
    if (HasLeftWeapon()) {
        return leftWeapon.Resolve()->moveSetID;
    }
    return fallback;
}

int MeleeManager::GetAttackID() const {
    if (HasRightWeapon()) {
        return rightWeapon.Resolve()->attackID;
    }
    if (HasLeftWeapon()) {
        return leftWeapon.Resolve()->attackID;
    }
    return defaultAttackID;
}

void MeleeManager::FixedUpdate() {
    if (!attackWindowOpen_) {
        return;
    }
    for (const Ref<MeleeWeapon>& side : {rightWeapon, leftWeapon}) {
        const MeleeWeapon* weapon = side.Resolve();
        // The right weapon goes first, and a recoil from it ends the step before the left one is
        // tested.
        if (weapon != nullptr && weapon->IsHeld() && !TestWeaponHits(*weapon)) {
            return;
        }
    }
}

bool MeleeManager::TestWeaponHits(const MeleeWeapon& weapon) {
    // One query covers both layer sets; which of them a collider belongs to matters only for the
    // recoil test below.
    int mask = hitProperties.hitDamageLayer | hitProperties.hitRecoilLayer;
    for (const Ref<Collider>& found :
         Physics::OverlapSphere(weapon.HitPoint(), weapon.hitRadius, mask, QueryTriggerInteraction::Ignore)) {
        Collider* collider = found.Resolve();
        // The sphere sits close to the wielder, so its own body and anything parented to it must
        // be skipped.
        if (collider == nullptr || IsOwnCollider(*collider)) {
            continue;
        }
        GameObject& hit = collider->GetGameObject();
        GameObject* damaged = DamageDelivery::FindDamagedObject(hit);
        if (damaged != nullptr && IsDamageTarget(hit, *damaged)) {
            DamageOnce(weapon, hit, *damaged);
            continue;
        }
        // Something that can take damage but fails the tag filter gets neither damage nor recoil:
        // the swing passes through it. The mask holds one bit per layer, so layer 9 is tested with
        // 1 << 9, which is 512.
        bool recoils = damaged == nullptr && (hitProperties.hitRecoilLayer & (1 << hit.GetLayer())) != 0;
        if (recoils) {
            Recoil(weapon, hit);
            return false;
        }
    }
    return true;
}

bool MeleeManager::IsOwnCollider(const Collider& collider) const {
    const Transform& transform = collider.GetTransform();
    return &transform == &GetTransform() || transform.IsChildOf(GetTransform());
}

bool MeleeManager::IsDamageTarget(const GameObject& hit, const GameObject& damaged) const {
    // An empty tag list accepts everything. Otherwise one match is enough, so an untagged limb
    // still counts when the character that owns it has a listed tag.
    const TagMask& tags = hitProperties.hitDamageTags;
    return tags.IsEmpty() || tags.Contains(hit.GetTag()) || tags.Contains(damaged.GetTag());
}

// Several limbs of one character may sit inside the sphere, over several steps: the swing hurts it once.
void MeleeManager::DamageOnce(const MeleeWeapon& weapon, GameObject& hit, GameObject& damaged) {
    Ref<GameObject> key(&damaged);
    // The key is the object that takes the damage, not the collider, so an arm and a head of one
    // character share an entry.
    if (std::find(hitThisSwing_.begin(), hitThisSwing_.end(), key) != hitThisSwing_.end()) {
        return;
    }
    hitThisSwing_.push_back(key);
    DamageRecord damage = weapon.damage;
    damage.sender = Ref<Transform>(&GetTransform());
    damage.hitPosition = hit.GetTransform().GetPosition();
    DamageDelivery::ApplyDamage(hit, damage);
    onDamageHit.Invoke(key);
}

void MeleeManager::Recoil(const MeleeWeapon& weapon, GameObject& hit) {
    // Closed before the event is raised, so listeners see the attack as over, and later steps test
    // nothing until the next OnEnableAttack.
    attackWindowOpen_ = false;
    isAttacking = false;
    Animator* animator = animator_.Resolve();
    if (animator != nullptr && animator->GetController()) {
        animator->SetInteger(kRecoilID, weapon.recoilID);
        animator->SetTrigger(kTriggerRecoil);
    }
    onRecoilHit.Invoke(Ref<GameObject>(&hit));
}

void MeleeManager::Describe(TypeTable<MeleeManager>& table) {
    table.Field("leftWeapon", &MeleeManager::leftWeapon);
    table.Field("rightWeapon", &MeleeManager::rightWeapon);
    table.Field("hitProperties", &MeleeManager::hitProperties);
    table.Field("defaultAttackID", &MeleeManager::defaultAttackID);
    table.Operation("OnEnableAttack", &MeleeManager::OnEnableAttack);
    table.Operation("OnDisableAttack", &MeleeManager::OnDisableAttack);
}
