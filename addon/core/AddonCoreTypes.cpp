#include "addon/core/AddonCoreTypes.h"

#include "addon/core/qvBehaviour.h"
#include "addon/core/qvEngineSound.h"
#include "addon/core/qvGroundData.h"
#include "addon/core/qvParticleEmitter.h"
#include "addon/core/qvParticlePlayer.h"
#include "addon/core/qvSkidmark.h"
#include "addon/core/qvSkidmarkManager.h"
#include "addon/core/qvStateMachineBehaviour.h"
#include "addon/core/qvWheelFrictionData.h"
#include "engine/anim/StateMachineBehaviourTable.h"
#include "engine/core/TypeTable.h"

void RegisterAddonCoreTypes(engine::TypeRegistry& registry) {
    registry.Add<qvBehaviour>("qvBehaviour");
    registry.Add<qvParticleEmitter>("qvParticleEmitter");
    registry.Add<qvParticlePlayer>("qvParticlePlayer");
    registry.Add<qvEngineSound>("qvEngineSound");
    registry.Add<qvSkidmark>("qvSkidmark");
    registry.Add<qvSkidmarkManager>("qvSkidmarkManager");
    qvGroundData::RegisterAssetLoader();
    qvWheelFrictionData::RegisterAssetLoader();
    // State behaviours are not components: they have their own registry, by class name.
    engine::StateMachineBehaviour::Register<qvStateMachineBehaviour>("qvStateMachineBehaviour");
}
