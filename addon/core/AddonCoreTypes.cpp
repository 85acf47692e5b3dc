#include "addon/core/AddonCoreTypes.h"

#include "addon/core/qvAudioClipListPlayer.h"
#include "addon/core/qvAudioClipListSO.h"
#include "addon/core/qvAudioClipPlayer.h"
#include "addon/core/qvAudioPlayer.h"
#include "addon/core/qvBehaviour.h"
#include "addon/core/qvBillboard.h"
#include "addon/core/qvDrawHideShooterWeapons.h"
#include "addon/core/qvEngineSound.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvParentTrigger.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvScrollRect.h"
#include "addon/core/qvSimpleFollowTopDown.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "addon/core/qvTimeScaleSMB.h"
#include "addon/core/qvTriggerSoundSMB.h"
#include "addon/core/qvWheelFrictionData.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/TypeTable.h"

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
    registry.Add<qvBillboard>("qvBillboard");
    registry.Add<qvParentTrigger>("qvParentTrigger");
    registry.Add<qvScrollRect>("qvScrollRect");
    registry.Add<qvSimpleFollowTopDown>("qvSimpleFollowTopDown");
    registry.Add<qvAudioPlayer>("qvAudioPlayer");
    registry.Add<qvAudioClipPlayer>("qvAudioClipPlayer");
    registry.Add<qvAudioClipListPlayer>("qvAudioClipListPlayer");
    qvAudioClipListSO::RegisterLoader();
    // State behaviours are not components: they have their own registry, by class name.
    engine::StateMachineBehaviour::Register<qvStateMachineBehaviour>("qvStateMachineBehaviour");
    engine::StateMachineBehaviour::Register<qvTimeScaleSMB>("qvTimeScaleSMB");
    engine::StateMachineBehaviour::Register<qvTriggerSoundSMB>("qvTriggerSoundSMB");
}
