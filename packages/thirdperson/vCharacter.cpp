/*
 * Passes damage to the health layer and then announces a ragdoll request to listeners.
 */
#include "packages/thirdperson/vCharacter.h"

using namespace engine;

void vCharacter::TakeDamage(DamageRecord damage) {
    // Health goes first, so ragdoll listeners run after the hit has been handled there.
    qvHealthController::TakeDamage(damage);
    if (damage.activeRagdoll) {
        RaiseActiveRagdoll(damage);
    }
}

void vCharacter::RaiseActiveRagdoll(const DamageRecord& damage) {
    onActiveRagdoll.Invoke(damage);
}

void vCharacter::Describe(TypeTable<vCharacter>& table) {
    table.Base<qvHealthController>();
    table.Field("customAction", &vCharacter::customAction);
    table.Field("ragdolled", &vCharacter::ragdolled);
}
