#include "packages/thirdperson/ThirdPersonTypes.h"
#include "packages/thirdperson/ThirdPersonCameraStateSet.h"

#include "addon/core/qvCharacter.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvThirdPersonAnimator.h"
#include "addon/core/qvThirdPersonCamera.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "engine/core/TypeInfo.h"
#include "packages/thirdperson/ContactDamage.h"
#include "packages/thirdperson/DestroyAfterTime.h"
#include "packages/thirdperson/DrawHideMeleeWeapons.h"
#include "packages/thirdperson/Footstep.h"
#include "packages/thirdperson/HeadTrack.h"
#include "packages/thirdperson/MeleeManager.h"
#include "packages/thirdperson/MeleeWeapon.h"
#include "packages/thirdperson/Ragdoll.h"
#include "packages/thirdperson/LimbDamageReceiver.h"
#include "packages/thirdperson/vCharacter.h"
#include "packages/thirdperson/vFreeClimb.h"
#include "packages/thirdperson/vGenericAnimation.h"
#include "packages/thirdperson/vHealthController.h"
#include "packages/thirdperson/vMeleeCombatInput.h"
#include "packages/thirdperson/vShooterMeleeInput.h"
#include "packages/thirdperson/vThirdPersonAnimator.h"
#include "packages/thirdperson/vThirdPersonCamera.h"
#include "packages/thirdperson/vThirdPersonController.h"
#include "packages/thirdperson/vThirdPersonInput.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

void RegisterThirdPersonTypes(engine::TypeRegistry& registry) {
    registry.Add<vHealthController>("vHealthController");
    registry.Add<qvHealthController>("qvHealthController");
    registry.Add<LimbDamageReceiver>("LimbDamageReceiver");
    registry.Add<ContactDamage>("ContactDamage");
    registry.Add<HeadTrack>("HeadTrack");
    registry.Add<Ragdoll>("Ragdoll");
    registry.Add<MeleeManager>("MeleeManager");
    registry.Add<MeleeWeapon>("MeleeWeapon");
    registry.Add<DrawHideMeleeWeapons>("DrawHideMeleeWeapons");
    registry.Add<Footstep>("Footstep");
    registry.Add<DestroyAfterTime>("DestroyAfterTime");
    registry.Add<vCharacter>("vCharacter");
    registry.Add<qvCharacter>("qvCharacter");
    registry.Add<vThirdPersonMotor>("vThirdPersonMotor");
    registry.Add<qvThirdPersonMotor>("qvThirdPersonMotor");
    registry.Add<vThirdPersonAnimator>("vThirdPersonAnimator");
    registry.Add<qvThirdPersonAnimator>("qvThirdPersonAnimator");
    registry.Add<vThirdPersonController>("vThirdPersonController");
    registry.Add<qvThirdPersonController>("qvThirdPersonController");

    registry.Add<vThirdPersonInput>("vThirdPersonInput");
    registry.Add<qvThirdPersonInput>("qvThirdPersonInput");
    registry.Add<vMeleeCombatInput>("vMeleeCombatInput");
    registry.Add<qvMeleeCombatInput>("qvMeleeCombatInput");
    registry.Add<vShooterMeleeInput>("vShooterMeleeInput");
    registry.Add<qvShooterMeleeInput>("qvShooterMeleeInput");

    registry.Add<vThirdPersonCamera>("vThirdPersonCamera");
    registry.Add<ThirdPersonCameraStateSet>("ThirdPersonCameraStateSet");
    registry.Add<qvThirdPersonCamera>("qvThirdPersonCamera");

    registry.Add<vFreeClimb>("vFreeClimb");
    registry.Add<qvFreeClimb>("qvFreeClimb");

    registry.Add<vGenericAnimation>("vGenericAnimation");

    RegisterThirdPersonShooterAndItemTypes(registry);
    RegisterThirdPersonAITypes(registry);
}
