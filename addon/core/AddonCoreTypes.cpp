/*
 * Registers the add-on core's types in a fixed sequence: qvBehaviour and the stand-alone
 * components, then the controller and input chains, the AI chain, and last the layers over package
 * classes. The sequence matters because the package's and the add-on's classes derive from each
 * other in turn, so neither side can be registered as one block. Asset loaders and state
 * behaviours are registered along the way, but through static functions that do not use the
 * registry passed in. Each name string equals its class name.
 */
#include "addon/core/AddonCoreTypes.h"
#include "addon/core/qvAICompanion.h"
#include "addon/core/qvAIHeadtrack.h"
#include "addon/core/qvAIMotor.h"
#include "addon/core/qvAIShooterManager.h"
#include "addon/core/qvAudioClipListPlayer.h"
#include "addon/core/qvAudioClipListSO.h"
#include "addon/core/qvAudioClipPlayer.h"
#include "addon/core/qvAudioPlayer.h"
#include "addon/core/qvBehaviour.h"
#include "addon/core/qvBillboard.h"
#include "addon/core/qvCharacter.h"
#include "addon/core/qvControlAI.h"
#include "addon/core/qvControlAICombat.h"
#include "addon/core/qvControlAIMelee.h"
#include "addon/core/qvControlAIShooter.h"
#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvEngineSound.h"
#include "addon/core/qvEquipAreaControl.h"
#include "addon/core/qvFreeClimb.h"
#include "addon/core/qvGenericAction.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvHealthController.h"
#include "addon/core/qvLadderAction.h"
#include "addon/core/qvMeleeCombatInput.h"
#include "addon/core/qvParentTrigger.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvScrollRect.h"
#include "addon/core/qvShooterMeleeInput.h"
#include "addon/core/qvShooterWeapon.h"
#include "addon/core/qvSimpleFollowTopDown.h"
#include "addon/core/qvSimpleHolder.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "addon/core/qvThirdPersonAnimator.h"
#include "addon/core/qvThirdPersonCamera.h"
#include "addon/core/qvThirdPersonController.h"
#include "addon/core/qvThirdPersonInput.h"
#include "addon/core/qvThirdPersonMotor.h"
#include "addon/core/qvTimeScaleSMB.h"
#include "addon/core/qvTriggerLadderAction.h"
#include "addon/core/qvTriggerSoundSMB.h"
#include "addon/core/qvWheelFrictionData.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/TypeTable.h"
#include "packages/thirdperson/AIController.h"
#include "packages/thirdperson/AIMotor.h"
#include "packages/thirdperson/CombatAI.h"
#include "packages/thirdperson/MeleeAI.h"
#include "packages/thirdperson/ShooterAI.h"
#include "packages/thirdperson/vCharacter.h"
#include "packages/thirdperson/vMeleeCombatInput.h"
#include "packages/thirdperson/vShooterMeleeInput.h"
#include "packages/thirdperson/vThirdPersonAnimator.h"
#include "packages/thirdperson/vThirdPersonController.h"
#include "packages/thirdperson/vThirdPersonMotor.h"

namespace {

// Each package layer here derives from the add-on layer registered just before it.
void RegisterControllerChain(engine::TypeRegistry& registry) {
    // The character line runs from the health controller through character, motor and animator to
    // the controller, each package class followed by the add-on layer over it. For example,
    // vThirdPersonAnimator derives from qvThirdPersonMotor, so moving the motor pair below the
    // animator pair would register a class before its base.
    registry.Add<qvHealthController>("qvHealthController");
    registry.Add<vCharacter>("vCharacter");
    registry.Add<qvCharacter>("qvCharacter");
    registry.Add<vThirdPersonMotor>("vThirdPersonMotor");
    registry.Add<qvThirdPersonMotor>("qvThirdPersonMotor");
    registry.Add<vThirdPersonAnimator>("vThirdPersonAnimator");
    registry.Add<qvThirdPersonAnimator>("qvThirdPersonAnimator");
    registry.Add<vThirdPersonController>("vThirdPersonController");
    registry.Add<qvThirdPersonController>("qvThirdPersonController");

    // The input line follows the same pattern: vMeleeCombatInput builds on qvThirdPersonInput and
    // vShooterMeleeInput on qvMeleeCombatInput, so these five calls keep their order.
    registry.Add<qvThirdPersonInput>("qvThirdPersonInput");
    registry.Add<vMeleeCombatInput>("vMeleeCombatInput");
    registry.Add<qvMeleeCombatInput>("qvMeleeCombatInput");
    registry.Add<vShooterMeleeInput>("vShooterMeleeInput");
    registry.Add<qvShooterMeleeInput>("qvShooterMeleeInput");

    registry.Add<qvThirdPersonCamera>("qvThirdPersonCamera");
    registry.Add<qvFreeClimb>("qvFreeClimb");
}

// The AI characters build on qvCharacter, with the package's layers and the add-on's alternating as above.
void RegisterAIChain(engine::TypeRegistry& registry) {
    // Each package class builds on the add-on class above it: AIController on qvAIMotor, CombatAI
    // on qvControlAI, MeleeAI on qvControlAICombat and ShooterAI on qvControlAIMelee. A new layer
    // goes between the two classes it sits between in the inheritance, not at the end of the list.
    registry.Add<AIMotor>("AIMotor");
    registry.Add<qvAIMotor>("qvAIMotor");
    registry.Add<AIController>("AIController");
    registry.Add<qvControlAI>("qvControlAI");
    registry.Add<CombatAI>("CombatAI");
    registry.Add<qvControlAICombat>("qvControlAICombat");
    registry.Add<MeleeAI>("MeleeAI");
    registry.Add<qvControlAIMelee>("qvControlAIMelee");
    registry.Add<ShooterAI>("ShooterAI");
    registry.Add<qvControlAIShooter>("qvControlAIShooter");
}

// The add-on's layers over package classes that RegisterThirdPersonTypes has registered already.
void RegisterLayersOverPackageClasses(engine::TypeRegistry& registry) {
    // Only add-on classes appear here, because their package bases are already in the registry. A
    // package class that itself derives from an add-on layer cannot be registered that early and
    // belongs in one of the chains above.
    registry.Add<qvShooterWeapon>("qvShooterWeapon");
    registry.Add<qvSimpleHolder>("qvSimpleHolder");
    registry.Add<qvEquipAreaControl>("qvEquipAreaControl");
    registry.Add<qvGenericAction>("qvGenericAction");
    registry.Add<qvTriggerLadderAction>("qvTriggerLadderAction");
    registry.Add<qvLadderAction>("qvLadderAction");
    registry.Add<qvAIShooterManager>("qvAIShooterManager");
    registry.Add<qvAICompanion>("qvAICompanion");
    registry.Add<qvAIHeadtrack>("qvAIHeadtrack");
}

}  // namespace

void RegisterAddonCoreTypes(engine::TypeRegistry& registry) {
    // Goes in first so that components naming it as their base, as qvWaterAmbient does in its
    // Describe, find it registered.
    registry.Add<qvBehaviour>("qvBehaviour");
    registry.Add<qvDrawHideShooterWeapons>("qvDrawHideShooterWeapons");
    registry.Add<qvParticleEmitter>("qvParticleEmitter");
    registry.Add<qvParticlePlayer>("qvParticlePlayer");
    registry.Add<qvEngineSound>("qvEngineSound");
    registry.Add<qvSkidmark>("qvSkidmark");
    registry.Add<qvSkidmarkManager>("qvSkidmarkManager");
    // These two are assets, not components: they register a loader that works by asset name, and
    // so take no registry.
    qvGroundData::RegisterAssetLoader();
    qvWheelFrictionData::RegisterAssetLoader();
    registry.Add<qvBillboard>("qvBillboard");
    registry.Add<qvParentTrigger>("qvParentTrigger");
    registry.Add<qvScrollRect>("qvScrollRect");
    registry.Add<qvSimpleFollowTopDown>("qvSimpleFollowTopDown");
    registry.Add<qvAudioPlayer>("qvAudioPlayer");
    registry.Add<qvAudioClipPlayer>("qvAudioClipPlayer");
    registry.Add<qvAudioClipListPlayer>("qvAudioClipListPlayer");
    qvAudioClipListSO::RegisterLoader();
    // The controller chain has to come before the AI chain, whose first class builds on the
    // qvCharacter registered there.
    RegisterControllerChain(registry);
    RegisterAIChain(registry);
    RegisterLayersOverPackageClasses(registry);
    // State behaviours are not components: they have their own registry, by class name.
    engine::StateMachineBehaviour::Register<qvStateMachineBehaviour>("qvStateMachineBehaviour");
    // These calls, like the asset loaders above, are not tied to `registry`: running this function
    // again for a second registry would repeat them.
    engine::StateMachineBehaviour::Register<qvTimeScaleSMB>("qvTimeScaleSMB");
    engine::StateMachineBehaviour::Register<qvTriggerSoundSMB>("qvTriggerSoundSMB");
}
