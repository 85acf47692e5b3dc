#include "addon/core/AddonCoreTypes.h"

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvCharacter.h"
#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvEngineSound.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "addon/core/qvThirdPersonAnimator.h"
#include "addon/core/qvThirdPersonCamera.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "addon/core/qvWheelFrictionData.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/vCharacter.h"
#include "packages/thirdperson/vMeleeCombatInput.h"
#include "packages/thirdperson/vShooterMeleeInput.h"
#include "packages/thirdperson/vThirdPersonAnimator.h"
#include "packages/thirdperson/vThirdPersonController.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

namespace {

// Each package layer here derives from the add-on layer registered just before it.
void RegisterControllerChain(engine::TypeRegistry& registry) {
    registry.Add<qvHealthController>("qvHealthController");
    registry.Add<vCharacter>("vCharacter");
    registry.Add<qvCharacter>("qvCharacter");
    registry.Add<vThirdPersonMotor>("vThirdPersonMotor");
    registry.Add<qvThirdPersonMotor>("qvThirdPersonMotor");
    registry.Add<vThirdPersonAnimator>("vThirdPersonAnimator");
    registry.Add<qvThirdPersonAnimator>("qvThirdPersonAnimator");
    registry.Add<vThirdPersonController>("vThirdPersonController");
    registry.Add<qvThirdPersonController>("qvThirdPersonController");

    registry.Add<qvThirdPersonInput>("qvThirdPersonInput");
    registry.Add<vMeleeCombatInput>("vMeleeCombatInput");
    registry.Add<qvMeleeCombatInput>("qvMeleeCombatInput");
    registry.Add<vShooterMeleeInput>("vShooterMeleeInput");
    registry.Add<qvShooterMeleeInput>("qvShooterMeleeInput");

    registry.Add<qvThirdPersonCamera>("qvThirdPersonCamera");
    registry.Add<qvFreeClimb>("qvFreeClimb");
}

}  // namespace

void RegisterAddonCoreTypes(engine::TypeRegistry& registry) {
    registry.Add<qvBehaviour>("qvBehaviour");
    registry.Add<qvDrawHideShooterWeapons>("qvDrawHideShooterWeapons");
    registry.Add<qvParticleEmitter>("qvParticleEmitter");
    registry.Add<qvParticlePlayer>("qvParticlePlayer");
    registry.Add<qvEngineSound>("qvEngineSound");
    registry.Add<qvSkidmark>("qvSkidmark");
    registry.Add<qvSkidmarkManager>("qvSkidmarkManager");
    qvGroundData::RegisterAssetLoader();
    qvWheelFrictionData::RegisterAssetLoader();
    RegisterControllerChain(registry);
    // State behaviours are not components: they have their own registry, by class name.
    engine::StateMachineBehaviour::Register<qvStateMachineBehaviour>("qvStateMachineBehaviour");
}
