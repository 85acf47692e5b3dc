/*
 * Fills the type registry with the package's classes in three steps: the health, melee, input,
 * camera and climbing classes listed here, then the shooter and item types, then the AI types. The
 * registry passed in is the only thing the steps share. One call to RegisterThirdPersonTypes runs
 * all three.
 */
#include "packages/thirdperson/ThirdPersonTypes.h"

#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/ContactDamage.h"
#include "packages/thirdperson/DestroyAfterTime.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/Footstep.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/vFreeClimb.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonInput.h"

void RegisterThirdPersonTypes(engine::TypeRegistry& registry) {
    registry.Add<vHealthController>("vHealthController");
    registry.Add<LimbDamageReceiver>("LimbDamageReceiver");
    registry.Add<ContactDamage>("ContactDamage");
    registry.Add<HeadTrack>("HeadTrack");
    registry.Add<Ragdoll>("Ragdoll");
    registry.Add<MeleeManager>("MeleeManager");
    registry.Add<MeleeWeapon>("MeleeWeapon");
    registry.Add<DrawHideMeleeWeapons>("DrawHideMeleeWeapons");
    registry.Add<Footstep>("Footstep");
    registry.Add<DestroyAfterTime>("DestroyAfterTime");
    registry.Add<vThirdPersonInput>("vThirdPersonInput");
    registry.Add<vThirdPersonCamera>("vThirdPersonCamera");
    registry.Add<vFreeClimb>("vFreeClimb");
    registry.Add<vGenericAnimation>("vGenericAnimation");

    // Both run from here, so a caller that also called them directly would add the same classes to
    // the registry a second time. The AI types come last, after the shooter types.
    RegisterThirdPersonShooterAndItemTypes(registry);
    RegisterThirdPersonAITypes(registry);
}
