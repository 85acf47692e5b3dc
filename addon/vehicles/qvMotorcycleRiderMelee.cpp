/*
 * Adapts riding to a hero with melee weapons by freeing the hand that holds one and suppressing
 * hit recoil during the ride. The weapon queries read the MeleeManager found at start-up and
 * answer false without it. The IK step asks them before placing each hand. EnterActionState saves
 * the manager's recoil mask and ExitActionState writes it back, so the two must run as a pair.
 */
#include "addon/vehicles/qvMotorcycleRiderMelee.h"

#include "addon/core/qvMeleeCombatInput.h"
#include "addon/vehicles/qvMotorcycle.h"
#include "engine/core/GameObject.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"

using namespace engine;

namespace {

// A weapon that is assigned but inactive in the hierarchy does not count as held, so the hand goes
// back to its grip.
bool IsHeld(const Ref<MeleeWeapon>& weapon) {
    const MeleeWeapon* held = weapon.Resolve();
    return held != nullptr && held->GetGameObject().IsActiveInHierarchy();
}

}  // namespace

Routine qvMotorcycleRiderMelee::StartUpRoutine() {
    // The base routine must finish first, since IsAvailable is tested on its outcome.
    co_await WaitForRoutine(StartRoutine(qvMotorcycleRiderBasic::StartUpRoutine()));
    if (!IsAvailable()) {
        co_return;
    }
    meleeCombatInput = Ref<qvMeleeCombatInput>(GetComponent<qvMeleeCombatInput>());
    meleeManager = Ref<MeleeManager>(GetComponent<MeleeManager>());
    drawHideMeleeWeapons = Ref<DrawHideMeleeWeapons>(GetComponent<DrawHideMeleeWeapons>());
}

bool qvMotorcycleRiderMelee::HasLeftHandWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    return manager != nullptr && IsHeld(manager->leftWeapon);
}

bool qvMotorcycleRiderMelee::HasRightHandWeapon() const {
    const MeleeManager* manager = meleeManager.Resolve();
    return manager != nullptr && IsHeld(manager->rightWeapon);
}

bool qvMotorcycleRiderMelee::HasWeapon() const {
    return HasLeftHandWeapon() || HasRightHandWeapon();
}

void qvMotorcycleRiderMelee::OnAnimatorIK(int /*layer*/) {
    PlaceRiderLimbs(false);
}

void qvMotorcycleRiderMelee::PlaceRiderLimbs(bool holdLeftHandOff) {
    Animator* animator = RidingIKAnimator();
    const qvMotorcycle* motorcycle = GetRiddenMotorcycle();
    if (animator == nullptr || motorcycle == nullptr) {
        return;
    }
    // The weapon queries are virtual, so weapons that a derived rider recognises also free the
    // hand here.
    PlaceHand(*animator, AvatarIKGoal::LeftHand, motorcycle->ikLeftHand, !HasLeftHandWeapon() && !holdLeftHandOff);
    PlaceHand(*animator, AvatarIKGoal::RightHand, motorcycle->ikRightHand, !HasRightHandWeapon());
    // An attack puts the feet on the pegs even at zero throttle, where they would otherwise be
    // released.
    const bool attacking = animator->GetCurrentAnimatorStateInfo(0).IsTag(kAttackTag);
    PlaceFeet(*animator, inputSmooth.z >= kFeetOnPegsThrottle || attacking);
}

void qvMotorcycleRiderMelee::EnterActionState() {
    qvMotorcycleRiderBasic::EnterActionState();
    if (MeleeManager* manager = meleeManager.Resolve()) {
        oldHitRecoilLayer = manager->hitProperties.hitRecoilLayer;
        // A mask of 0 contains no layer, so no hit matches it until the saved mask returns.
        manager->hitProperties.hitRecoilLayer = LayerMask(0);
    }
}

void qvMotorcycleRiderMelee::ExitActionState(bool byRagdoll) {
    // Tested here as well as in the base method, because a call outside a ride would otherwise
    // overwrite the manager's mask with an old saved one.
    if (!isOnAction) {
        return;
    }
    qvMotorcycleRiderBasic::ExitActionState(byRagdoll);
    if (MeleeManager* manager = meleeManager.Resolve()) {
        manager->hitProperties.hitRecoilLayer = oldHitRecoilLayer;
    }
}

void qvMotorcycleRiderMelee::Describe(TypeTable<qvMotorcycleRiderMelee>& table) {
    table.Base<qvMotorcycleRiderBasic>();
}
