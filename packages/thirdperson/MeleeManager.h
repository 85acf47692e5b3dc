#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/HitProperties.h"

#include <vector>

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine
class MeleeWeapon;

// The character's melee combat: the weapons in its hands, what a swing may hurt (hitProperties), and the attack
// window. The melee input starts an attack (OnAttackStart); the attack animation's events open and close its
// window (OnEnableAttack, OnDisableAttack). While the window is open every fixed step tests the held weapons'
// hit spheres: each character or object hit takes the weapon's damage once per swing, through DamageDelivery; a
// hit on the recoil layers that nothing takes damage from ends the swing in a recoil. Lives on the character's
// root beside its melee input.
class MeleeManager final : public engine::Behaviour {
public:
    engine::Ref<MeleeWeapon> leftWeapon;
    engine::Ref<MeleeWeapon> rightWeapon;
    HitProperties hitProperties;
    int defaultAttackID = 0;  // "AttackID" with no weapon held

    bool isAttacking = false;  // an attack is running: from its start until its window closes or it recoils

    engine::Event<engine::Ref<engine::GameObject>> onDamageHit;  // carries the object whose health was lowered
    engine::Event<engine::Ref<engine::GameObject>> onRecoilHit;  // carries the object the swing recoiled from

    // The melee input triggered an attack.
    void OnAttackStart();
    // Animation events of the attack states.
    void OnEnableAttack();
    void OnDisableAttack();

    [[nodiscard]] bool IsAttackWindowOpen() const { return attackWindowOpen_; }
    // A weapon set on that side whose object is shown.
    [[nodiscard]] bool HasLeftWeapon() const;
    [[nodiscard]] bool HasRightWeapon() const;
    [[nodiscard]] bool HasWeapon() const { return HasLeftWeapon() || HasRightWeapon(); }
    // The held weapon's move set (right hand first), or nothing when no weapon is held.
    [[nodiscard]] int GetMoveSetID(int fallback) const;
    [[nodiscard]] int GetAttackID() const;

    static void Describe(engine::TypeTable<MeleeManager>& table);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // One weapon's sphere this step; false when the swing recoiled.
    bool TestWeaponHits(const MeleeWeapon& weapon);
    [[nodiscard]] bool IsOwnCollider(const engine::Collider& collider) const;
    [[nodiscard]] bool IsDamageTarget(const engine::GameObject& hit, const engine::GameObject& damaged) const;
    void DamageOnce(const MeleeWeapon& weapon, engine::GameObject& hit, engine::GameObject& damaged);
    void Recoil(const MeleeWeapon& weapon, engine::GameObject& hit);

    engine::Ref<engine::Animator> animator_;
    bool attackWindowOpen_ = false;
    std::vector<engine::Ref<engine::GameObject>> hitThisSwing_;
};
